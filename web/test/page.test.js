// The page in headless Chromium, opened from file:// with no network: window.dpcheck.run against
// the console tool, the ways an input comes in (a file, a drop, typed text, a link), cancel, a
// message, the keyboard, and screenshots at two widths.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const zlib = require('zlib');
const {root, webDir, runNative, runNativeArgs, runNativeGrade, e2eInputs, generatedInput, chainInput, difference} = require('./native.js');

const pageUrl = 'file://' + path.join(webDir, 'index.html');
const shotDir = process.env.DPCHECK_SHOT_DIR || path.join(root, 'build-web', 'shots');
const chromiumPath = process.env.DPCHECK_CHROMIUM || '/usr/bin/chromium';

let context;
let page;
// Waits poll on a timer: a page behind another gets no animation frames.
const poll = {polling: 50};
const requests = [];  // every request that left the page for anywhere but itself

test.before(async () => {
  // A fresh profile, and nothing of Chromium's own that reaches for the network.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dpcheck-chromium-'));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    acceptDownloads: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  context.on('request', request => {
    if (!/^(file|blob|data):/.test(request.url())) requests.push(request.url());
  });
  page = await open(pageUrl);
});

test.after(async () => {
  if (context) await context.close();
});

// Opens url in a new page, with script run first in it when given.
async function open(url, script) {
  const p = await context.newPage();
  if (script) await p.addInitScript(script);
  p.errors = [];
  p.on('pageerror', error => p.errors.push(error.message));
  await p.goto(url);
  await p.waitForFunction(() => window.dpcheck && window.dpcheck.readyAt, null, poll);
  return p;
}

// Runs window.dpcheck.run in p on bytes; the result as Buffers.
async function runInPage(p, bytes, options) {
  const result = await p.evaluate(async ([b64, opts]) => {
    const bytes = Uint8Array.from(atob(b64), c => c.charCodeAt(0));
    const r = await window.dpcheck.run(bytes, opts);
    const text = b => b === null ? null : btoa(Array.from(b, x => String.fromCharCode(x)).join(''));
    return {exit: r.exit, stdout: text(r.stdout), stderr: text(r.stderr), report: text(r.report)};
  }, [Buffer.from(bytes).toString('base64'), options]);
  const buf = s => s === null ? null : Buffer.from(s, 'base64');
  return {exit: result.exit, stdout: buf(result.stdout), stderr: buf(result.stderr), report: buf(result.report)};
}

// The bytes of the file a click on the button selector downloads.
async function downloaded(p, selector) {
  const [download] = await Promise.all([p.waitForEvent('download'), p.click(selector)]);
  return fs.readFileSync(await download.path());
}

// The two downloads of p hold the bytes of want, a native run's result.
async function expectDownloads(p, want) {
  assert.ok(Buffer.compare(await downloaded(p, '#download-report'), want.report) === 0, 'the report download');
  assert.ok(Buffer.compare(await downloaded(p, '#download-output'), want.stdout) === 0, 'the output download');
}

// Opens bytes in p as a file named name, through the file input, and waits until p has taken it.
async function openAsFile(p, name, bytes) {
  await p.setInputFiles('#file', {name, mimeType: 'text/plain', buffer: bytes});
  await waitForSource(p, name);
}

// Waits until p says it checks the bytes of the input named name.
async function waitForSource(p, name) {
  await p.waitForFunction(n => document.getElementById('source').textContent.includes(n), name, poll);
}

// Saves a picture of the part selector of p at 1280 pixels as shotDir/name, and says what it shows.
async function shot(t, p, selector, name, what) {
  fs.mkdirSync(shotDir, {recursive: true});
  const file = path.join(shotDir, name);
  await p.setViewportSize({width: 1280, height: 900});
  await (await p.$(selector)).screenshot({path: file});
  t.diagnostic(`${path.relative(root, file)}: ${what}`);
}

// Clicks Check in p and waits for the run to end, as long as timeout milliseconds.
async function check(p, timeout = 30000) {
  await p.click('#run');
  await p.waitForFunction(() => /^(Done|The check failed|Cancelled)/.test(document.getElementById('status').textContent), null,
    {...poll, timeout});
}

// Input bytes that text cannot carry: CR LF, a lone CR, ISO 8859-2 letters, a NUL.
const rawBytes = Buffer.concat([Buffer.from('A,B\r\nB,C\rD\n\n', 'latin1'), Buffer.from('A->B\r\nB->C,\xf5\x00\nA->C\n', 'latin1')]);

test('window.dpcheck.run gives the console tool\'s bytes on every end-to-end input and generated ones', async t => {
  const inputs = [...e2eInputs(), ...Array.from({length: 40}, (_, i) => ({name: `seed ${i + 1}`, bytes: generatedInput(i + 1)}))];
  const failures = [];
  let runs = 0;
  for (const {name, bytes} of inputs) {
    for (const explain of [false, true]) {
      const options = {explain, name: 'in.txt'};
      const why = difference(await runInPage(page, bytes, options), runNative(bytes, options));
      if (why) failures.push(`${name}${explain ? ' --explain' : ''}: ${why}`);
      ++runs;
    }
  }
  t.diagnostic(`${runs - failures.length} of ${runs} runs equal the console tool's bytes`);
  assert.deepStrictEqual(failures, []);
});

test('an opened file is checked as its exact bytes', async () => {
  await openAsFile(page, 'raw.txt', rawBytes);
  await page.uncheck('#explain');
  await check(page);
  const want = runNative(rawBytes, {name: 'raw.txt'});
  assert.ok(want.report, 'the native run writes a report');
  await expectDownloads(page, want);
  assert.strictEqual(await page.inputValue('#name'), 'raw.txt');
});

test('a dropped file is checked as its exact bytes', async () => {
  await page.evaluate(b64 => {
    const bytes = Uint8Array.from(atob(b64), c => c.charCodeAt(0));
    const data = new DataTransfer();
    data.items.add(new File([bytes], 'dropped.txt'));
    document.getElementById('drop').dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true, cancelable: true}));
  }, rawBytes.toString('base64'));
  await waitForSource(page, 'dropped.txt');
  await page.check('#explain');
  await check(page);
  const want = runNative(rawBytes, {explain: true, name: 'dropped.txt'});
  await expectDownloads(page, want);
});

test('typed or pasted text is checked as UTF-8 with LF line ends, and the lost dependencies are marked', async () => {
  await page.fill('#text', 'A,B\r\nA,C\r\n\r\nA->B\r\nB->C\r\nA->C\r\n');
  await page.fill('#name', 'pasted.txt');
  await page.check('#explain');
  await check(page);
  const want = runNative(Buffer.from('A,B\nA,C\n\nA->B\nB->C\nA->C\n'), {explain: true, name: 'pasted.txt'});
  assert.ok(Buffer.compare(await downloaded(page, '#download-report'), want.report) === 0, 'the report download');
  assert.match(await page.textContent('#verdict'), /Not preserving/);
  assert.deepStrictEqual(await page.$$eval('#lost-list li', items => items.map(i => i.textContent)),
    ['dependency 2: B -> C — never reached: {C}']);
  assert.deepStrictEqual(await page.$$eval('#explanation-text mark', marks => marks.map(m => m.textContent)),
    ['dependency 2: not preserved: B -> C']);
  assert.match(await page.textContent('#report-text'), /nem függőségőrző\n$/);
});

test('the lossless join draws its tableau, its steps, the decomposition and the lost dependencies\' examples', async t => {
  const bytes = Buffer.from('A,B,C\nC,D,E\nA,E\n\nA->C\nC,D->E\nB->D\n');
  await page.fill('#text', bytes.toString());
  await page.fill('#name', 'join.txt');
  await page.check('#lossless');
  await page.uncheck('#explain');
  await check(page);
  const doc = JSON.parse(runNative(bytes, {json: true, lossless: true, name: 'join.txt'}).stdout.toString());
  assert.ok(await page.isVisible('#join'));
  assert.match(await page.textContent('#join-verdict'), doc.lossless ? /^Lossless/ : /^Lossy/);
  // The tableau at the start and at the end: a row for each subschema, a column for each
  // attribute, its a cells and the cells the steps changed marked as the document says.
  const tables = await page.$$eval('#tableau table', ts => ts.map(t => Array.from(t.querySelectorAll('tbody tr'), r =>
    Array.from(r.querySelectorAll('td'), td => [td.textContent, td.className]))));
  assert.strictEqual(tables.length, 2);
  const [start, cells] = tables;
  const begin = doc.subschemas.map(s => doc.attributes.map(a => s.attributes.includes(a.number) ? 'a' : 'b' + s.number));
  assert.deepStrictEqual(start.map(r => r.map(c => c[0])), begin);
  assert.ok(start.flat().every(c => !/changed/.test(c[1])), 'a start cell is marked as changed');
  const want = begin.map(r => [...r]);
  for (const c of doc.chase.tableau.shared) for (const r of c.rows) want[r - 1][c.attribute - 1] = c.symbol;
  assert.deepStrictEqual(cells.map(r => r.map(c => c[0])), want);
  assert.ok(cells.flat().some(c => /changed/.test(c[1])), 'no cell is marked as changed');
  assert.ok(cells.flat().every(c => (c[0] === 'a') === /\ba\b/.test(c[1])), 'the a cells are marked');
  // The steps as the explanation writes them: the dependency, what the rows agree on, each change.
  const explained = runNative(bytes, {explain: true, lossless: true, name: 'join.txt'}).stdout.toString();
  const steps = explained.match(/^the steps:\n((?:  dependency .*\n)*)/m)[1].split('\n').filter(Boolean).map(l => l.slice(2));
  assert.deepStrictEqual(await page.$$eval('#chase-steps li', lis => lis.map(li => li.textContent)), steps);
  assert.strictEqual(steps.length, doc.chase.steps.length);
  assert.strictEqual((await page.$$('#grid tbody tr')).length, doc.subschemas.length);
  const lost = doc.dependencies.filter(d => !d.preserved).length;
  assert.strictEqual((await page.$$('#example-list table')).length, lost);
  // The same run through window.dpcheck.run, in every combination, equals the console tool's bytes.
  for (const options of [{lossless: true}, {lossless: true, explain: true}, {json: true}, {json: true, lossless: true}]) {
    const got = await runInPage(page, bytes, {...options, name: 'join.txt'});
    assert.strictEqual(difference(got, runNative(bytes, {...options, name: 'join.txt'})), '', JSON.stringify(options));
  }
  await shot(t, page, '#join', 'page-tableau.png', 'the tableau');
  await page.uncheck('#lossless');
});

test('the normal forms draw a row for each subschema, the whole schema and a minimal cover', async t => {
  const bytes = Buffer.from('A,B,C\nC,D,E\nA,E,F\n\nA->B\nB->C\nC->D\nA,E->F\nF->E\nD,X->F\n');
  await page.fill('#text', bytes.toString());
  await page.fill('#name', 'forms.txt');
  await page.check('#normal-forms');
  await check(page);
  assert.ok(await page.isVisible('#forms'));
  const rows = await page.$$eval('#forms-table tbody tr', trs => trs.map(tr => Array.from(tr.cells, td => td.textContent)));
  assert.deepStrictEqual(rows, [
    ['1', 'A, B, C', '{A}', '2NF', 'B -> C: C is not prime'],
    ['2', 'C, D, E', '{C, E}', '1NF', 'C -> D: C is part of key {C, E}'],
    ['3', 'A, E, F', '{A, F}, {A, E}', '3NF', 'F -> E: F is not a superkey'],
  ]);
  assert.match(await page.textContent('#forms-note'), /^Left out, a name of their left side in no subschema: 6\.$/);
  assert.strictEqual(await page.textContent('#schema-forms'),
    'Keys: {A, F}, {A, E}. Normal form: 1NF, not 2NF: A -> B: A is part of key {A, F}.');
  const doc = JSON.parse(runNative(bytes, {json: true, normalForms: true, name: 'forms.txt'}).stdout.toString());
  assert.strictEqual((await page.$$('#schema-cover li')).length, doc.cover.length);
  for (const options of [{normalForms: true}, {normalForms: true, explain: true}, {json: true, normalForms: true}]) {
    const got = await runInPage(page, bytes, {...options, name: 'forms.txt'});
    assert.strictEqual(difference(got, runNative(bytes, {...options, name: 'forms.txt'})), '', JSON.stringify(options));
  }
  assert.ok(Buffer.compare(await downloaded(page, '#download-json'),
    runNative(bytes, {json: true, normalForms: true, name: 'forms.txt'}).stdout) === 0, 'the JSON download');
  await shot(t, page, '#forms', 'page-forms.png', 'the normal forms');
  await page.uncheck('#normal-forms');
});

test('a decomposition made is drawn as a table with its steps, its file downloads, and Check this decomposition checks it', async t => {
  const bytes = Buffer.from('A,B,C\n\nA,B->C\nC->B\n');
  await page.fill('#text', bytes.toString());
  await page.fill('#name', 'abc.txt');
  for (const [method, rows, verdict] of [
    ['bcnf', [['1', 'B, C', 'the part of split 1, by C -> B, found among the dependencies read'],
      ['2', 'A, C', 'the rest of split 1, less what C gives beyond itself']], /^A BCNF decomposition of 2 subschemas: not preserving, 1 lost$/],
    ['3nf', [['1', 'A, B, C', 'from the cover\'s A, B -> C']], /^A 3NF decomposition of 1 subschema: preserving every dependency$/],
  ]) {
    await page.click('#decompose-' + method);
    await page.waitForFunction(() => /^(Done|The check failed)/.test(document.getElementById('status').textContent), null, poll);
    const want = runNative(bytes, {decompose: method, name: 'abc.txt'});
    assert.ok(await page.isVisible('#decomposition'));
    assert.match(await page.textContent('#verdict'), verdict);
    assert.deepStrictEqual(await page.$$eval('#decomposition-table tbody tr', trs => trs.map(tr => Array.from(tr.cells, td => td.textContent))), rows);
    assert.ok((await page.$$('#decomposition-steps li')).length > 0, 'the steps');
    assert.strictEqual(await page.textContent('#decomposition-file'), want.report.toString());
    assert.ok(!(await page.isVisible('#report')), 'no report: the file is the decomposition');
    assert.ok(Buffer.compare(await downloaded(page, '#download-decomposition'), want.report) === 0, 'the decomposition download');
    assert.ok(Buffer.compare(await downloaded(page, '#download-output'), want.stdout) === 0, 'the output download');
    for (const options of [{decompose: method}, {decompose: method, explain: true}, {decompose: method, json: true}]) {
      const got = await runInPage(page, bytes, {...options, name: 'abc.txt'});
      assert.strictEqual(difference(got, runNative(bytes, {...options, name: 'abc.txt'})), '', JSON.stringify(options));
    }
  }
  await shot(t, page, '#decomposition', 'page-decomposition.png', 'a 3NF decomposition made');
  // The file made is the input now, checked as the console tool checks it.
  const made = runNative(bytes, {decompose: 'bcnf', name: 'abc.txt'}).report;
  await page.click('#decompose-bcnf');
  await page.waitForFunction(() => /^Done/.test(document.getElementById('status').textContent), null, poll);
  await page.click('#check-decomposition');
  await page.waitForFunction(() => /^Done.*Not preserving/.test(document.getElementById('status').textContent), null, poll);
  assert.strictEqual(await page.inputValue('#text'), made.toString());
  assert.ok(!(await page.isVisible('#decomposition')));
  assert.ok(Buffer.compare(await downloaded(page, '#download-report'), runNative(made, {name: 'decomposition.txt'}).report) === 0,
    'the report of the decomposition checked');
});

test('a dependency to prove draws its derivation or the tuples that show it does not follow, and a proof typed in is checked line by line', async t => {
  const bytes = Buffer.from('A,B,C\nC,D,E\n\nA->B\nB->C\nC,A->D\nD->E\n');
  await page.fill('#text', bytes.toString());
  await page.fill('#name', 'chain.txt');
  await page.fill('#prove', 'A -> E');
  await check(page);
  const doc = JSON.parse(runNative(bytes, {json: true, prove: 'A -> E', name: 'chain.txt'}).stdout.toString());
  const names = Object.fromEntries(doc.attributes.map(a => [a.number, a.name]));
  const side = xs => xs.map(x => names[x]).join(', ');
  assert.deepStrictEqual(await page.$$eval('#proof-list ol li', lis => lis.map(li => li.textContent)),
    doc.proofs[0].lines.map(l => `${side(l.left)} -> ${side(l.right)}  ${l.rule}` + (l.premises.length ? ' ' + l.premises.join(', ') : '')));
  assert.ok(Buffer.compare(await downloaded(page, '#download-output'), runNative(bytes, {prove: 'A -> E', name: 'chain.txt'}).stdout) === 0,
    'the output download');
  await page.fill('#prove', 'E -> A');
  await check(page);
  assert.match(await page.textContent('#proof-list h4'), /^E -> A: it does not follow$/);
  assert.strictEqual((await page.$$('#proof-list table tbody tr')).length, 2, 'two tuples');
  // A proof of A -> C whose third line misapplies transitivity.
  await page.fill('#prove', 'A -> C');
  await check(page);
  await page.fill('#proof-text', '1. A -> B  given\n2. A, C -> D  given\n3. A -> C  transitivity 1, 2\n');
  await page.click('#check-proof');
  await page.waitForFunction(() => document.getElementById('proof-verdict').textContent !== '', null, poll);
  assert.strictEqual(await page.textContent('#proof-verdict'),
    'The proof is wrong: line 3: transitivity needs the right side of line 1 to be the left side of line 2');
  assert.deepStrictEqual(await page.$$eval('#proof-marks li', lis => lis.map(li => li.className)), ['right', 'right', 'wrong']);
  await shot(t, page, '#proofs', 'page-proof.png', 'a derivation, and a proof typed in with its wrong line marked');
  await page.fill('#proof-text', '1. A -> B  given\n2. B -> C  given\n3. A -> C  transitivity 1, 2\n');
  await page.evaluate(() => { document.getElementById('proof-verdict').textContent = ''; });
  await page.click('#check-proof');
  await page.waitForFunction(() => document.getElementById('proof-verdict').textContent !== '', null, poll);
  assert.strictEqual(await page.textContent('#proof-verdict'), 'The proof is right.');
  await page.fill('#prove', '');
  await page.fill('#proof-text', '');
});

test('a bad input shows the console tool\'s message', async () => {
  await page.fill('#text', 'A,B\n\nA->B\nA B\n');
  await page.fill('#name', 'bad.txt');
  await check(page);
  assert.strictEqual(await page.textContent('#stderr'), 'dpcheck: bad.txt:4: dependency has no "->"\n');
  assert.ok(await page.isVisible('#messages'));
  assert.match(await page.textContent('#verdict'), /could not complete \(exit status 1\)/);
  assert.ok(await page.isHidden('#report'));
});

test('a name given with a line break in it is the one messages give, until the name box is changed', async () => {
  const bad = Buffer.from('A,B\n\nA->B\nA B\n');
  const p = await open(pageUrl + '#name=new%0Aline.txt&b=' + linkText(bad));
  await p.waitForFunction(() => /^(Done|The check failed)/.test(document.getElementById('status').textContent), null, poll);
  assert.strictEqual(await p.textContent('#stderr'), runNative(bad, {name: 'new\nline.txt'}).stderr.toString('utf8'));
  assert.match(await p.textContent('#stderr'), /new\\x0Aline\.txt:4:/);
  await p.fill('#name', 'typed.txt');
  await check(p);
  assert.strictEqual(await p.textContent('#stderr'), 'dpcheck: typed.txt:4: dependency has no "->"\n');
  await p.close();
  await page.bringToFront();
});

test('the link carries the input in its fragment and reopens the page with it', async () => {
  await openAsFile(page, 'linked.txt', rawBytes);
  await page.check('#explain');
  await page.click('#share');
  await page.waitForFunction(() => location.hash.length > 1, null, poll);
  const link = await page.evaluate(() => location.href);
  assert.strictEqual(link.split('#')[0], pageUrl, 'the input is in the fragment alone');
  const other = await open(link);
  await other.waitForFunction(() => /^Done/.test(document.getElementById('status').textContent), null, poll);
  assert.ok(await other.isChecked('#explain'));
  assert.strictEqual(await other.inputValue('#name'), 'linked.txt');
  const want = runNative(rawBytes, {explain: true, name: 'linked.txt'});
  await expectDownloads(other, want);
  await other.close();
  await page.bringToFront();
});

test('a page opened with no input in its link says nothing of one, and a lost dependency\'s link keeps the share link', async () => {
  for (const hash of ['', '#', '#explain=1']) {
    const p = await open(pageUrl + hash);
    assert.strictEqual(await p.textContent('#share-note'), '', `the note for '${hash}'`);
    await p.close();
  }
  await page.bringToFront();
  await page.fill('#text', 'A,B\nA,C\n\nA->B\nB->C\n');
  await page.check('#explain');
  await check(page);
  // The address bar may hold an earlier test's link still: the wait is for this input's.
  const before = await page.evaluate(() => location.href);
  await page.click('#share');
  await page.waitForFunction(b => location.href !== b && location.hash.length > 1, before, poll);
  const link = await page.evaluate(() => location.href);
  const note = await page.textContent('#share-note');
  await page.click('#lost-list li a');
  assert.strictEqual(await page.evaluate(() => location.href), link, 'the share link stays in the address bar');
  assert.strictEqual(await page.textContent('#share-note'), note);
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'dependency-2');
});

test('a long run shows progress, can be cancelled, and the page checks on afterwards', async () => {
  const big = chainInput(100000);
  await openAsFile(page, 'big.txt', big);
  await page.check('#explain');
  await page.click('#run');
  await page.waitForFunction(() => /lines of output so far/.test(document.getElementById('status').textContent), null, poll);
  assert.ok(await page.isVisible('#cancel'));
  // The page answers while the worker runs.
  assert.strictEqual(await page.evaluate(() => 1 + 1), 2);
  await page.click('#cancel');
  await page.waitForFunction(() => document.getElementById('status').textContent === 'Cancelled.', null, poll);
  assert.ok(await page.isEnabled('#run'));
  const rejected = await page.evaluate(async () => {
    const running = window.dpcheck.run(new TextEncoder().encode('A,B\n\nA->B\n'), {explain: true});
    window.dpcheck.cancel();
    try {
      await running;
      return 'resolved';
    } catch (error) {
      return error.name;
    }
  });
  assert.strictEqual(rejected, 'AbortError');
  const bytes = Buffer.from('A,B\nB,C\n\nA->B\nB->C\nA->C\n');
  assert.strictEqual(difference(await runInPage(page, bytes, {explain: true, name: 'in.txt'}),
    runNative(bytes, {explain: true, name: 'in.txt'})), '');
});

test('the page works from the keyboard and labels every control', async () => {
  await page.selectOption('#example', 'typical.txt');
  await page.uncheck('#explain');
  await page.focus('#text');
  await page.keyboard.press('Control+Enter');
  await page.waitForFunction(() => /^Done/.test(document.getElementById('status').textContent), null, poll);
  assert.match(await page.textContent('#verdict'), /^Preserving/);
  const unlabelled = await page.evaluate(() => [...document.querySelectorAll('input:not([hidden]), select, textarea, button')]
    .filter(el => !(el.labels && el.labels.length) && !el.getAttribute('aria-label') && !el.textContent.trim())
    .map(el => el.id));
  assert.deepStrictEqual(unlabelled, []);
  // Tab goes through the controls in the order they are read.
  await page.focus('#example');
  const order = [];
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepStrictEqual(order, ['open', 'new-exercise', 'seed', 'text', 'name', 'explain', 'lossless', 'normal-forms']);
});

test('a textbook\'s notation is read as the console tool reads it, and shown as it was read', async () => {
  await page.selectOption('#notation', 'textbook');
  assert.ok(await page.isVisible('#format-help-textbook'));
  const text = 'R1(A, B, C)\nR2 = {C, D}\nAB -> C\nC \u2192 D\nD => A\n';
  await page.fill('#text', text);
  await page.fill('#name', 'book.txt');
  await page.check('#explain');
  await check(page);
  const want = runNative(Buffer.from(text), {explain: true, notation: 'textbook', name: 'book.txt'});
  await expectDownloads(page, want);
  assert.strictEqual(await page.textContent('#reading-text'), 'A,B,C\nC,D\n\nA,B->C\nC->D\nD->A\n');
  assert.strictEqual(await page.textContent('#echo-text'), '1  2   => 3  \n3   => 4  \n4   => 1  \n');
  await page.fill('#text', 'R(Name, A, B)\nAB -> Name\n');
  await check(page);
  assert.strictEqual(await page.textContent('#stderr'),
    'dpcheck: book.txt:2:1: \'AB\' can be read as one name or as the names A, B: write A, B for several names, or "AB" for one\n');
  await page.selectOption('#notation', 'dpcheck');
  await page.uncheck('#explain');
});

test('a new exercise is the console tool\'s for its seed, its answers hidden until asked, its seed in the link', async t => {
  await page.fill('#seed', '2026');
  await page.click('#new-exercise');
  await page.waitForFunction(() => /^An exercise/.test(document.getElementById('status').textContent), null, poll);
  const native = runNativeArgs(['--exercise', '--seed', '2026', 'ex.txt']);
  assert.strictEqual(await page.inputValue('#text'), native.files['ex.txt'].toString('utf8'));
  assert.ok(await page.isVisible('#answers'));
  assert.ok(await page.isHidden('#answers-text'), 'the answers are hidden until asked for');
  // Nothing of the result is on screen until it is asked for: the result is the answers.
  for (const id of ['#verdict', '#lost', '#join', '#forms', '#grid-part', '#examples', '#explanation', '#echo', '#report']) {
    assert.ok(await page.isHidden(id), `${id} before the exercise is checked`);
  }
  assert.doesNotMatch(await page.textContent('#status'), /preserving/i);
  await check(page);
  assert.ok(await page.isVisible('#verdict'), 'Check shows the result');
  await page.click('#answers summary');
  assert.strictEqual(await page.textContent('#answers-text'), native.stdout.toString('utf8'));
  await shot(t, page, '#answers', 'page-exercise.png', 'an exercise and its answers');
  assert.match(await page.textContent('#exercise-note'), /seed 2026/);
  await page.click('#share');
  await page.waitForFunction(() => location.hash.includes('seed=2026'), null, poll);
  const link = await page.evaluate(() => location.href);
  assert.doesNotMatch(link, /[#&]z=/, 'the seed stands for the input');
  const other = await open(link);
  await other.waitForFunction(() => /^An exercise/.test(document.getElementById('status').textContent), null, poll);
  assert.strictEqual(await other.inputValue('#text'), native.files['ex.txt'].toString('utf8'));
  assert.ok(await other.isHidden('#verdict'), 'a seed\'s link is not checked either');
  await other.close();
  await page.bringToFront();
  // A fresh seed each time none is typed.
  await page.click('#new-exercise');
  await page.waitForFunction(() => !/seed 2026/.test(document.getElementById('exercise-note').textContent), null, poll);
  assert.match(await page.textContent('#exercise-note'), /seed \d+/);
});

test('an answer pasted, or a class of answer files, is graded as the console tool grades it, its downloads the console tool\'s bytes', async t => {
  const exercise = runNativeArgs(['--exercise', '--seed=2026', '--attributes=7', '--subschemas=3', '--dependencies=6', '--want=lost,lossless', 'ex.txt']);
  const answer = Buffer.from('preserving: yes\nkeys: {C, E, F}\nkeys R2: GF\ncover R1: CE -> D\nkyes: A\n');
  const files = {'ex.txt': exercise.files['ex.txt'], 'answer.txt': answer};
  await page.fill('#text', exercise.files['ex.txt'].toString());
  await page.fill('#name', 'ex.txt');
  await page.fill('#answer-text', answer.toString());
  const graded = () => page.waitForFunction(() => /^(Graded|dpcheck|The grading failed)/.test(document.getElementById('grade-status').textContent), null, poll);
  await page.click('#grade');
  await graded();
  const doc = JSON.parse(runNativeGrade(['--grade', 'answer.txt', '--json', 'ex.txt'], files).stdout.toString());
  const rows = await page.$$eval('#grade-claims tbody tr', trs => trs.map(tr => Array.from(tr.cells, td => td.textContent)));
  assert.deepStrictEqual(rows, doc.claims.map(c => [String(c.line), c.claim, c.verdict, c.reason, `${c.points} of ${c.maximum}`]));
  assert.strictEqual(await page.textContent('#grade-score'), `Score: ${doc.score} of ${doc.maximum}.`);
  assert.ok(Buffer.compare(await downloaded(page, '#download-grading'), runNativeGrade(['--grade', 'answer.txt', 'ex.txt'], files).stdout) === 0,
    'the grading download');
  const gradescope = runNativeGrade(['--grade', 'answer.txt', '--grades=gradescope', 'ex.txt'], files).files.find(f => f.name === 'results.json');
  assert.ok(Buffer.compare(await downloaded(page, '#download-gradescope'), gradescope.bytes) === 0, 'results.json');
  await shot(t, page, '#grade-result', 'page-grade.png', 'an answer graded, claim by claim');
  // A class: the answer files opened, in any order, graded in name order.
  const key = exercise.stdout;
  const students = {'bob.txt': key, 'alice.txt': answer, 'carol.txt': Buffer.from('lost: 1\n')};
  await page.setInputFiles('#answer-files', Object.entries(students).map(([name, buffer]) => ({name, mimeType: 'text/plain', buffer})));
  await page.click('#grade');
  await graded();
  const tree = {'ex.txt': files['ex.txt'], ...Object.fromEntries(Object.entries(students).map(([n, b]) => ['class/' + n, b]))};
  const table = runNativeGrade(['--batch', '--grade', 'class', 'ex.txt'], tree);
  const classRows = await page.$$eval('#grade-class tbody tr', trs => trs.map(tr => Array.from(tr.cells, td => td.textContent)));
  assert.deepStrictEqual(classRows.map(r => r.slice(0, 3)), table.stdout.toString().split('\n').slice(1, -1).map(l => l.split('\t').slice(0, 3)));
  assert.ok(Buffer.compare(await downloaded(page, '#download-grading'), table.stdout) === 0, 'the class\'s table');
  const csv = runNativeGrade(['--batch', '--grade', 'class', '--grades=csv', 'ex.txt'], tree).files.find(f => f.name === 'grades.csv');
  assert.ok(Buffer.compare(await downloaded(page, '#download-csv'), csv.bytes) === 0, 'grades.csv');
  // Files dropped on the answer's box are answers, and the input stays.
  const source = await page.textContent('#source');
  await page.evaluate(([a, b]) => {
    const data = new DataTransfer();
    data.items.add(new File([a], 'zoe.txt'));
    data.items.add(new File([b], 'yan.txt'));
    document.getElementById('answer-text').dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true, cancelable: true}));
  }, [key.toString(), 'lost: 1\n']);
  await page.waitForFunction(() => /^2 answer files: yan\.txt, zoe\.txt$/.test(document.getElementById('answer-note').textContent), null, poll);
  assert.strictEqual(await page.textContent('#source'), source, 'the input is as it was');
  await page.click('#grade');
  await graded();
  assert.deepStrictEqual(await page.$$eval('#grade-class tbody tr', trs => trs.map(tr => tr.cells[0].textContent)), ['yan', 'zoe']);
  await page.fill('#answer-text', '');
});

test('several files opened at once give the batch table, downloadable as TSV and JSON Lines', async t => {
  const inputs = e2eInputs().slice(0, 12);
  const files = Object.fromEntries(inputs.map(c => [c.name + '.txt', c.bytes]));
  await page.check('#lossless');
  await page.setInputFiles('#file', Object.entries(files).map(([name, buffer]) => ({name, mimeType: 'text/plain', buffer})));
  await page.waitForFunction(() => /^Done: \d+ files/.test(document.getElementById('status').textContent), null, poll);
  const names = Object.keys(files).sort();
  const table = runNativeArgs(['--batch', '--lossless', '--', ...names], files);
  const lines = runNativeArgs(['--batch', '--lossless', '--json', '--', ...names], files);
  assert.ok(Buffer.compare(await downloaded(page, '#download-tsv'), table.stdout) === 0, 'the TSV download');
  assert.ok(Buffer.compare(await downloaded(page, '#download-jsonl'), lines.stdout) === 0, 'the JSON Lines download');
  const rows = await page.$$eval('#batch-table tbody tr', trs => trs.map(tr => [...tr.cells].map(td => td.textContent).join('\t')));
  assert.deepStrictEqual(rows, table.stdout.toString('utf8').replace(/\n$/, '').split('\n').slice(1));
  // Past the most that the page builds, the JSON Lines are refused with a message, and the table stays.
  const most = await page.evaluate(n => { const was = window.dpcheck.limits.jsonLinesBytes; window.dpcheck.limits.jsonLinesBytes = n; return was; },
    Math.floor(lines.stdout.length / 2));
  let downloads = 0;
  page.on('download', () => ++downloads);
  await page.click('#download-jsonl');
  await page.waitForFunction(() => /^The JSON Lines pass/.test(document.getElementById('status').textContent), null, poll);
  assert.match(await page.textContent('#status'), /more than the page builds: dpcheck --batch --json gives them\.$/);
  await page.evaluate(n => { window.dpcheck.limits.jsonLinesBytes = n; }, most);
  assert.strictEqual(downloads, 0);
  assert.strictEqual((await page.$$('#batch-table tbody tr')).length, names.length, 'the table is lost');
  assert.ok(Buffer.compare(await downloaded(page, '#download-tsv'), table.stdout) === 0, 'the TSV download after');
  assert.ok(await page.isHidden('#verdict'), 'the table stands for the result');
  await shot(t, page, '#batch', 'page-batch.png', 'the batch table');
  await page.uncheck('#lossless');
});

test('at 360 pixels the normal-forms and batch tables break no word inside itself, and scroll in their box', async () => {
  const p = await open(pageUrl);
  await p.setViewportSize({width: 360, height: 800});
  // Cells of one word (no blank), up to 40 characters: each on one line.
  const broken = () => p.$$eval('#forms-table th, #forms-table td, #batch-table th, #batch-table td', cells => cells.filter(c => {
    const text = c.textContent;
    if (!text || /\s/.test(text) || text.length > 40) return false;
    const range = document.createRange();
    range.selectNodeContents(c);
    return new Set([...range.getClientRects()].map(r => Math.round(r.top))).size > 1;
  }).map(c => c.textContent));
  await p.fill('#text', 'Name,City,Zip\nZip,Street_and_number\n\nName->City\nZip->City\n');
  await p.check('#normal-forms');
  await check(p);
  assert.ok(await p.isVisible('#forms-table'));
  assert.deepStrictEqual(await broken(), []);
  const files = {'non_preserving.txt': fs.readFileSync(path.join(root, 'examples', 'non_preserving.txt')),
    'typical.txt': fs.readFileSync(path.join(root, 'examples', 'typical.txt'))};
  await p.setInputFiles('#file', Object.entries(files).map(([name, buffer]) => ({name, mimeType: 'text/plain', buffer})));
  await p.waitForFunction(() => /^Done: \d+ files/.test(document.getElementById('status').textContent), null, poll);
  assert.deepStrictEqual(await broken(), []);
  assert.ok(await p.evaluate(() => document.documentElement.scrollWidth <= 360), 'the page keeps the window\'s width');
  await p.close();
  await page.bringToFront();
});

test('a new batch hides the last one\'s table while it runs, and a cancelled one shows none', async () => {
  const p = await open(pageUrl);
  const good = Buffer.from('A,B\n\nA->B\n');
  const many = (n, buffer) => Array.from({length: n}, (_, i) => ({name: `f${String(i).padStart(3, '0')}.txt`, mimeType: 'text/plain', buffer}));
  await p.setInputFiles('#file', many(2, good));
  await p.waitForFunction(() => /^Done: 2 files/.test(document.getElementById('status').textContent), null, poll);
  assert.ok(await p.isVisible('#batch-table'));
  // Files that take long enough each for the batch to be seen part done.
  await p.setInputFiles('#file', many(300, chainInput(5000)));
  await p.waitForFunction(() => /^Checking \d+ of 300 files/.test(document.getElementById('status').textContent), null, poll);
  assert.ok(await p.isHidden('#batch'), 'the last table while the new batch runs');
  await p.click('#cancel');
  await p.waitForFunction(() => document.getElementById('status').textContent === 'Cancelled.', null, poll);
  assert.ok(await p.isHidden('#batch'), 'a table after the batch was cancelled');
  assert.ok(await p.isHidden('#download-jsonl'));
  await p.close();
  await page.bringToFront();
});

test('the focus stays on a control through a long run, tables have captions, and changed cells are not told by colour alone', async () => {
  const p = await open(pageUrl);
  await openAsFile(p, 'big.txt', chainInput(100000));
  await p.check('#explain');
  await p.focus('#run');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => /lines of output so far/.test(document.getElementById('status').textContent), null, poll);
  assert.strictEqual(await p.evaluate(() => document.activeElement.id), 'cancel', 'the focus while Check is disabled');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => document.getElementById('status').textContent === 'Cancelled.', null, poll);
  assert.strictEqual(await p.evaluate(() => document.activeElement.id), 'run', 'the focus after the run');
  await p.close();
  const q = await open(pageUrl);
  await q.fill('#text', 'A,B\nB,C\n\nB->C\nA->B\n');
  await q.check('#lossless');
  await q.check('#normal-forms');
  await check(q);
  for (const id of ['#forms-table', '#tableau table', '#grid table']) {
    assert.ok((await q.$eval(id, table => table.caption ? table.caption.textContent : '')).length > 0, `a caption for ${id}`);
  }
  const changed = await q.$$eval('#tableau td.changed', tds => tds.map(td => [td.getAttribute('aria-label'), getComputedStyle(td).textDecorationLine]));
  assert.ok(changed.length > 0);
  for (const [label, line] of changed) {
    assert.match(label, /, changed by the chase$/);
    assert.strictEqual(line, 'underline');
  }
  await q.close();
  await page.bringToFront();
});

// A link's fragment for bytes: base64url, no padding.
const linkText = bytes => Buffer.from(bytes).toString('base64').replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');

test('the download buttons stay hidden and out of the Tab order until there is a result', async () => {
  const p = await open(pageUrl);
  assert.ok(await p.isHidden('#downloads'));
  assert.strictEqual(await p.$eval('#download-report', el => getComputedStyle(el.parentElement).display), 'none');
  await p.focus('#share');
  await p.keyboard.press('Tab');
  assert.ok(!/^download-/.test(await p.evaluate(() => document.activeElement.id)), 'Tab reaches a hidden download');
  await p.close();
});

test('a link that inflates past its cap, or is not in the link\'s alphabet, is refused before any check', async () => {
  // 40 MiB of zeros deflate to a link of some 50 KB.
  const huge = await open(pageUrl + '#name=zeros.txt&z=' + linkText(zlib.deflateRawSync(Buffer.alloc(40 << 20))));
  await huge.waitForFunction(() => /larger than a link may carry \(32 MiB\)/.test(document.getElementById('share-note').textContent), null, poll);
  assert.strictEqual(await huge.textContent('#status'), 'Ready.');
  assert.ok(await huge.isHidden('#verdict'));
  await huge.close();
  // Standard base64's "+" is no character of a link: a fragment makes it a blank, a byte fewer.
  const plus = await open(pageUrl + '#name=plus.txt&b=' + Buffer.from('A,B\n\nA->B\n\xfb\xef').toString('base64'));
  await plus.waitForFunction(() => /damaged/.test(document.getElementById('share-note').textContent), null, poll);
  assert.strictEqual(await plus.textContent('#status'), 'Ready.');
  await plus.close();
  await page.bringToFront();
});

test('names are shown as the messages show them, and long ones wrap at 360 pixels', async () => {
  const bytes = Buffer.from('A,B\n\nA->B\n');
  const named = await open(pageUrl + '#name=report%E2%80%AEtxt.exe&b=' + linkText(bytes));
  await named.waitForFunction(() => /^Done/.test(document.getElementById('status').textContent), null, poll);
  const note = await named.textContent('#source');
  assert.ok(note.includes('report\\xE2\\x80\\xAEtxt.exe'), note);
  assert.ok(!note.includes('\u202e'));
  assert.strictEqual(await named.textContent('#stderr'), '');
  await named.setViewportSize({width: 360, height: 800});
  const long = 'n'.repeat(300);
  await openAsFile(named, 'f'.repeat(200) + '.txt', Buffer.from(`${long},A\nA,B\n\n${long}->B\n`));
  await check(named);
  assert.ok(await named.isVisible('#lost'));
  assert.ok(await named.evaluate(() => document.documentElement.scrollWidth) <= 360, 'the page is wider than 360 pixels');
  await named.close();
  await page.bringToFront();
});

test('names are drawn as the console writes them: names in no subschema, bytes that are no UTF-8, quotes and bidi controls', async () => {
  // An ISO 8859-2 file's names; an empty name and one with a blank; a right-to-left override; and
  // names in no subschema, which the console writes with the dependency and puts in the example.
  const bytes = Buffer.concat([Buffer.from('N\xe9v,\xc1r,E,\nN\xe9v,K, B\n\nK->\xc1r\n', 'latin1'),
    Buffer.from('E-> B\nK->X,Y\n\u202eQ->K\nK->\u202eQ\nE->\u202eR\n', 'utf8')]);
  await openAsFile(page, 'names.txt', bytes);
  await page.check('#explain');
  await page.check('#normal-forms');
  await check(page);
  const explained = runNative(bytes, {explain: true, name: 'names.txt'}).stdout.toString('utf8');
  const said = [...explained.matchAll(/^dependency (\d+): not preserved: (.*)\n(?:(?!dependency |summary:).*\n)*?  never reached(?:, as that Z lacks it)?: (.*)$/gm)]
    .map(m => `dependency ${m[1]}: ${m[2]} — never reached: ${m[3]}`);
  assert.ok(said.length >= 4, explained);
  assert.deepStrictEqual(await page.$$eval('#lost-list li', lis => lis.map(li => li.textContent)), said);
  const everything = await page.evaluate(() => document.getElementById('result-heading').parentElement.innerText);
  assert.ok(!/[\u202e\ufffd]/.test(everything), 'a name reached the page bare: a bidi control or a U+FFFD');
  assert.ok(!everything.includes('X/Y'));
  // The example of K -> X, Y has the columns of X and Y after the schema's, as the console's has.
  const heads = await page.$$eval('#example-list table', ts => ts.map(t => Array.from(t.querySelectorAll('thead th'), th => th.textContent).join(' ')));
  assert.ok(heads.includes(' "N\\xE9v" "\\xC1r" E "" K " B" X Y'), heads.join('\n'));
  const forms = await page.$$eval('#forms-table tbody tr', trs => trs.map(tr => tr.cells[1].textContent));
  assert.deepStrictEqual(forms, ['"N\\xE9v", "\\xC1r", E, ""', '"N\\xE9v", K, " B"']);
  await page.uncheck('#normal-forms');
});

test('a first line longer than what is shown is cut inside, and a preview between two characters', async () => {
  const names = Array.from({length: 40000}, (_, i) => 'a' + i).join(',');
  await page.fill('#text', `${names}\n\na0->a1\n`);
  await page.fill('#name', 'wide.txt');
  await page.uncheck('#explain');
  await check(page);
  const report = await page.textContent('#report-text');
  assert.strictEqual(report.length, 50000);
  assert.ok(report.startsWith('a0,a1,a2,'));
  assert.strictEqual(await page.textContent('#echo-text'), '1   => 2  \n');
  // Byte 20,000 falls inside an é: the preview ends before it and is still read as UTF-8.
  const utf8Bytes = Buffer.from('x' + 'é'.repeat(60000) + '\n\nA->B\n');
  await openAsFile(page, 'accents.txt', utf8Bytes);
  const preview = await page.inputValue('#text');
  assert.ok(preview.startsWith('xééé'), preview.slice(0, 10));
  assert.ok(!preview.includes('Ã'));
  assert.strictEqual(preview, 'x' + 'é'.repeat(9999) + '\n…');
});

// Counts, on the page's own thread, the bytes it decodes, the characters of JSON it parses, the
// bytes it reads of a Blob or a file, and the size of what each run sends it besides the outputs'
// bytes kept for the downloads: the work that freezes a page when an output is long.
function countPageWork() {
  const work = {decoded: 0, parsed: 0, read: 0, shown: 0};
  window.pageWork = work;
  const decode = TextDecoder.prototype.decode;
  TextDecoder.prototype.decode = function (input, ...rest) {
    if (input) work.decoded += input.byteLength;
    return decode.call(this, input, ...rest);
  };
  const parse = JSON.parse;
  JSON.parse = function (text, ...rest) {
    work.parsed += String(text).length;
    return parse.call(this, text, ...rest);
  };
  for (const kind of [Blob, Response]) {
    const read = kind.prototype.arrayBuffer;
    kind.prototype.arrayBuffer = async function () {
      const buffer = await read.call(this);
      work.read += buffer.byteLength;
      return buffer;
    };
  }
  let api;
  Object.defineProperty(window, 'dpcheck', {
    configurable: true,
    get: () => api,
    set(value) {
      const run = value.run;
      value.run = async (...args) => {
        const result = await run(...args);
        work.shown += JSON.stringify(result.shown || null).length;
        return result;
      };
      api = value;
    },
  });
}

test('an output longer than the page decodes is shown in part, says so, and the page\'s thread reads and decodes no more than it shows', async () => {
  // 6,200,000 dependencies echo some 68 MB, of which the worker decodes what is shown: a browser's
  // string holds at most about 2^29 characters, which an output of hundreds of megabytes passes,
  // and the page shows no more than the first part anyway.
  const bytes = Buffer.concat([Buffer.from('A,B\n\n'), Buffer.from('A->B\n'.repeat(6200000))]);
  const counted = await open(pageUrl, countPageWork);
  await counted.evaluate(() => Object.keys(window.pageWork).forEach(k => { window.pageWork[k] = 0; }));
  await openAsFile(counted, 'many.txt', bytes);
  await counted.uncheck('#explain');
  // A wait, not a measure: a loaded machine takes longer over 68 MB.
  await check(counted, 180000);
  assert.match(await counted.textContent('#status'), /^Done .*Long outputs are shown in part\.$/);
  assert.ok(await counted.isVisible('#echo'));
  const echo = await counted.textContent('#echo-text');
  assert.ok(echo.startsWith('1   => 2  \n1   => 2  \n'));
  assert.ok(echo.length > 49000 && echo.length <= 50000, String(echo.length));
  assert.match(await counted.textContent('#verdict'), /^Preserving/);
  // A 31 MB input, a 68 MB output and its document: the page's thread reads the preview, decodes
  // it, and takes the texts and the trimmed document it shows.
  const work = await counted.evaluate(() => window.pageWork);
  assert.ok(work.read <= 20001, `read ${work.read} bytes`);
  assert.ok(work.decoded <= 20001, `decoded ${work.decoded} bytes`);
  assert.strictEqual(work.parsed, 0, `parsed ${work.parsed} characters of JSON`);
  assert.ok(work.shown > 0 && work.shown <= 250000, `was sent ${work.shown} characters to show`);
  await expectDownloads(counted, runNative(bytes, {name: 'many.txt'}));
  await counted.close();
  await page.bringToFront();
});

test('a new link while a check runs cancels it and checks the link\'s input', async () => {
  await openAsFile(page, 'long.txt', chainInput(100000));
  await page.check('#explain');
  await page.click('#run');
  await page.waitForFunction(() => /lines of output so far/.test(document.getElementById('status').textContent), null, poll);
  const bytes = Buffer.from('A,B\nB,C\n\nA->B\nB->C\n');
  await page.evaluate(hash => { location.hash = hash; }, 'name=next.txt&b=' + linkText(bytes));
  await page.waitForFunction(() => /^Done/.test(document.getElementById('status').textContent), null, poll);
  assert.strictEqual(await page.inputValue('#name'), 'next.txt');
  assert.strictEqual(await page.textContent('#echo-text'), '1   => 2  \n2   => 3  \n');
  await expectDownloads(page, runNative(bytes, {name: 'next.txt'}));
  await page.evaluate(() => history.replaceState(null, '', location.href.replace(/#.*$/, '')));
  await page.uncheck('#explain');
});

test('dpcheck.run takes the names the console tool takes, and refuses the others', async () => {
  const bytes = Buffer.from('A,B\n\nA->B\n');
  const empty = await runInPage(page, bytes, {name: ''});
  assert.strictEqual(empty.exit, 1);
  assert.strictEqual(empty.stderr.toString(), "dpcheck: cannot read input file '': no file name given\n");
  assert.strictEqual(empty.stdout.length, 0);
  assert.strictEqual(empty.report, null);
  for (const name of ['a\0b', 'a\ud800b', 'a\udc00']) {
    const said = await page.evaluate(async n => {
      try {
        await window.dpcheck.run(new TextEncoder().encode('A,B\n\nA->B\n'), {name: n});
        return 'ran';
      } catch (error) {
        return error.name + ': ' + error.message;
      }
    }, name);
    assert.match(said, /^TypeError: dpcheck\.run: a name cannot hold (a NUL character|a lone surrogate)/, JSON.stringify(name));
  }
  // A pair of surrogates is one character, and a name like any other.
  const pair = 'a\ud83d\ude00b.txt';
  assert.strictEqual(difference(await runInPage(page, bytes, {name: pair}), runNative(bytes, {name: pair})), '');
});

test('the page loads nothing from anywhere, and its policy forbids it', async () => {
  const blocked = await page.evaluate(() => new Promise(resolve => {
    document.addEventListener('securitypolicyviolation', e => resolve(e.violatedDirective), {once: true});
    fetch('http://127.0.0.1:9/').catch(() => {});
  }));
  assert.strictEqual(blocked, 'connect-src');
  assert.deepStrictEqual(requests, []);
  assert.deepStrictEqual(page.errors, []);
});

test('the page works the same from a static server', async () => {
  const http = require('http');
  const server = http.createServer((request, response) => {
    const file = path.join(webDir, path.basename(new URL(request.url, 'http://x').pathname));
    if (!fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'content-type': file.endsWith('.html') ? 'text/html; charset=utf-8' : 'text/plain'});
    response.end(fs.readFileSync(file));
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}/`;
  try {
    const served = await open(base + 'index.html');
    const bytes = e2eInputs().find(c => c.name === 'typical').bytes;
    assert.strictEqual(difference(await runInPage(served, bytes, {explain: true, name: 'in.txt'}),
      runNative(bytes, {explain: true, name: 'in.txt'})), '');
    assert.deepStrictEqual(requests.filter(url => !url.startsWith(base)), []);
    assert.deepStrictEqual(served.errors, []);
    await served.close();
    await page.bringToFront();
  } finally {
    server.close();
  }
});

// How many colours a screenshot has and how much of it is not its most common colour.
async function look(png) {
  const p = await context.newPage();
  const seen = await p.evaluate(async b64 => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + b64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const data = g.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const c = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      counts.set(c, (counts.get(c) || 0) + 1);
    }
    const most = Math.max(...counts.values());
    return {width: image.width, colours: counts.size, other: 1 - most / (data.length / 4)};
  }, png.toString('base64'));
  await p.close();
  return seen;
}

test('screenshots at 1280 and 360 pixels, light and dark, are not blank', async t => {
  fs.mkdirSync(shotDir, {recursive: true});
  // A fresh page, as a reader first sees it after one check.
  const page = await open(pageUrl);
  await page.selectOption('#example', 'non_preserving.txt');
  await page.check('#explain');
  await check(page);
  const backgrounds = [];
  for (const scheme of ['light', 'dark']) {
    await page.emulateMedia({colorScheme: scheme});
    backgrounds.push(await page.evaluate(() => getComputedStyle(document.body).backgroundColor));
    for (const width of [1280, 360]) {
      await page.setViewportSize({width, height: 900});
      const file = path.join(shotDir, `page-${width}-${scheme}.png`);
      const png = await page.screenshot({path: file, fullPage: true});
      const seen = await look(png);
      t.diagnostic(`${path.relative(root, file)}: ${seen.colours} colours, ${(seen.other * 100).toFixed(1)} % not background`);
      assert.strictEqual(seen.width, width);
      assert.ok(seen.colours > 20 && seen.other > 0.02, `${file} looks blank`);
      // Nothing is wider than the window.
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), `${file} scrolls sideways`);
    }
  }
  assert.notStrictEqual(backgrounds[0], backgrounds[1], 'the dark scheme has a background of its own');
  await page.close();
});
