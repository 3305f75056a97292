// What the worker sends the page of a run: on small inputs everything the page draws, on large ones
// no more than it shows, counted, with every number it shows named; the texts cut as the page
// shows them.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {runNative, e2eInputs, generatedInput} = require('./native.js');
// The bytes that shownResult decodes, counted as its decoders are made.
let decodedBytes = 0;
const decode = TextDecoder.prototype.decode;
TextDecoder.prototype.decode = function (bytes, ...rest) {
  decodedBytes += bytes ? bytes.byteLength : 0;
  return decode.call(this, bytes, ...rest);
};
const {shownResult, SHOWN_BYTES, DECODED_BYTES} = require('../shown.js');

const path = require('path');
const {webDir} = require('./native.js');
const {dpcheckRun} = require('../run.js');

const engineReady = require(path.join(webDir, 'dpcheck_engine.js'))();
const everything = {json: true, lossless: true, normalForms: true, name: 'in.txt'};
const documentOf = bytes => JSON.parse(runNative(bytes, everything).stdout.toString('utf8'));
// The page's document of bytes, made by the engine as the worker asks for it.
async function pageDocument(bytes, options = {}) {
  const run = dpcheckRun(await engineReady, bytes, {lossless: true, normalForms: true, name: 'in.txt', ...options, page: true});
  return run.document ? JSON.parse(Buffer.from(run.document).toString('utf8')) : null;
}
// The first entries of a list that the page's document holds, and the most keys of one schema.
const SHOWN_LOST = 500, SHOWN_KEYS = 20, DRAWN = 30;

// What the console's explanation says, as the page draws it: each attribute's name by number, and
// for each lost dependency its heading's sides and what Z never reached; the chase's steps.
function explained(text) {
  const names = new Map();
  const numbers = text.match(/^attributes by number:((?:.*\n)(?: .*\n)*)/m);
  if (numbers) for (const m of numbers[1].matchAll(/(\d+) = ("(?:[^"\\]|\\.)*"|[^, \n]+)/g)) names.set(Number(m[1]), m[2]);
  const lost = [];
  for (const m of text.matchAll(/^dependency (\d+): not preserved: (.*)\n(?:(?!dependency |summary:).*\n)*?  never reached(?:, as that Z lacks it)?: (.*)$/gm)) {
    lost.push({number: Number(m[1]), text: m[2], never_reached: m[3]});
  }
  const stepsPart = text.match(/^the steps:\n((?:  dependency .*\n)*)/m);
  const steps = stepsPart ? stepsPart[1].split('\n').filter(Boolean).map(l => l.slice(2)) : [];
  return {names, lost, steps};
}

// Inputs whose names the console quotes, escapes or shows as \xHH, and names in no subschema.
const oddInputs = [
  'A,B\nB,C\n\nA->C\nC->X,Y\nX->A\n',
  'E,\nA, B\n\nE->\n,A->" B"\n B->E\n',
  'A,\u202eR\nR\n\n\u202eR->R\nA->Q\u202e\n',
  'x"y,a\\b\n\nx"y->a\\b,Z\n',
  'tab\there,\u00a0nb\nnb\n\ntab\there->nb\n',
].map(t => Buffer.from(t, 'utf8'));
// An ISO 8859-2 file's names, which are no UTF-8.
oddInputs.push(Buffer.from('N\xe9v,\xc1r\nN\xe9v,K\n\nK->\xc1r\n\xc1r->K\n', 'latin1'));

test('the page\'s document says what the console says, names as its explanation writes them', async () => {
  const inputs = [...oddInputs, ...e2eInputs().map(c => c.bytes), ...Array.from({length: 120}, (_, i) => generatedInput(i + 1))];
  let checked = 0, named = 0;
  for (const bytes of inputs) {
    const run = runNative(bytes, everything);
    if (run.exit !== 0) continue;
    const doc = JSON.parse(run.stdout.toString('utf8'));
    const page = await pageDocument(bytes);
    const said = explained(runNative(bytes, {explain: true, lossless: true, name: 'in.txt'}).stdout.toString('utf8'));
    const label = bytes.toString('latin1');
    const lost = doc.dependencies.filter(d => !d.preserved);
    assert.deepStrictEqual(page.dependencies.map(d => ({number: d.number, text: d.text, never_reached: d.never_reached})), said.lost, label);
    assert.deepStrictEqual([page.lost_count, page.dependency_count, page.subschema_count, page.attribute_count],
      [lost.length, doc.dependencies.length, doc.subschemas.length, doc.attributes.length], label);
    assert.deepStrictEqual(page.attributes.map(a => [a.number, a.name]), [...said.names], label);
    named += page.attributes.length;
    // Drawn only while small: the example's Z, without -1, which stands for the names in no
    // subschema of the left side, and the grid's marks.
    const small = doc.attributes.length <= DRAWN && doc.subschemas.length <= DRAWN;
    assert.deepStrictEqual(page.dependencies.map(d => [d.z, d.outside_in_z]),
      lost.map(d => small ? [d.z.filter(x => x >= 1), d.z.includes(-1)] : [undefined, undefined]), label);
    const marked = new Set(lost.flatMap(d => [...d.left, ...d.right]).filter(x => x >= 1));
    assert.deepStrictEqual(page.lost_attributes, small ? [...marked].sort((a, b) => a - b) : undefined, label);
    const keys = t => [t.keys.slice(0, SHOWN_KEYS), t.keys.length];
    assert.deepStrictEqual(page.subschemas.map(t => [t.number, t.attributes, [t.keys, t.key_count], t.normal_form, t.breaks]),
      doc.subschemas.map(t => [t.number, t.attributes, keys(t), t.normal_form, t.breaks]), label);
    assert.deepStrictEqual([[page.keys, page.key_count], page.cover, page.normal_form, page.breaks, page.preserving, page.lossless],
      [keys(doc), doc.cover, doc.normal_form, doc.breaks, doc.preserving, doc.lossless], label);
    // Why each schema is not in the next normal form, as the console words it.
    const forms = runNative(bytes, {normalForms: true, name: 'in.txt'}).stdout.toString('utf8');
    const whys = [...forms.matchAll(/^  normal form: (?:.*?, not (?:2NF|3NF|BCNF): (.*)|.*)$/gm)].map(m => m[1] || '');
    assert.deepStrictEqual([...page.subschemas.map(t => t.why || ''), page.why || ''], whys, label);
    if (doc.chase && small) {
      assert.deepStrictEqual([page.chase.steps, page.chase.step_count, page.chase.left_out, page.chase.complete_row, page.chase.tableau],
        [said.steps, doc.chase.step_count, doc.chase.left_out, doc.chase.complete_row, doc.chase.tableau], label);
    } else if (doc.chase) {
      const {rows, columns} = doc.chase.tableau;
      assert.deepStrictEqual([page.chase.steps, page.chase.step_count, page.chase.complete_row, page.chase.tableau],
        [[], null, doc.chase.complete_row, {rows, columns, shared: null}], label);
    } else {
      assert.strictEqual(page.chase, null, label);
    }
    ++checked;
  }
  assert.ok(checked > 100 && named > 300, `${checked} documents checked, ${named} names`);
});

test('names drawn as the console draws them: quoted, escaped, \\xHH, and each dependency\'s names in no subschema', async () => {
  const cases = [
    [oddInputs[0], 2, 'C -> X, Y', '{X, Y}', ['X', 'Y']],
    [oddInputs[1], 2, '"", A -> "\\" B\\""', '{"\\" B\\""}', ['"\\" B\\""']],
    [oddInputs[2], 2, 'A -> "Q\\xE2\\x80\\xAE"', '{"Q\\xE2\\x80\\xAE"}', ['"Q\\xE2\\x80\\xAE"']],
    [oddInputs[5], 1, 'K -> "\\xC1r"', '{"\\xC1r"}', []],
  ];
  for (const [bytes, number, text, never, outside] of cases) {
    const d = (await pageDocument(bytes)).dependencies.find(x => x.number === number);
    assert.deepStrictEqual([d.text, d.never_reached, d.outside], [text, never, outside], bytes.toString('latin1'));
  }
  const names = (await pageDocument(oddInputs[5])).attributes.map(a => a.name);
  assert.deepStrictEqual(names, ['"N\\xE9v"', '"\\xC1r"', 'K']);
});

test('a large input\'s page document holds the first of each list, counted, and no tableau', async () => {
  // 3,000 subschemas of three attributes and 3,000 dependencies that each lose: every list
  // of the document is past what the page shows of it.
  const n = 3000;
  const lines = [];
  for (let i = 0; i < n; ++i) lines.push(`a${i},b${i},c${i}`);
  lines.push('');
  for (let i = 0; i < n; ++i) lines.push(`a${i}->b${(i + 1) % n}`, `b${i}->a${i}`, `q${i}->c${i}`);
  const bytes = Buffer.from(lines.join('\n') + '\n');
  const doc = documentOf(bytes);
  const page = await pageDocument(bytes);
  const lost = doc.dependencies.filter(d => !d.preserved);
  assert.ok(lost.length > SHOWN_LOST && doc.subschemas.length > SHOWN_LOST && doc.chase.left_out.length > SHOWN_LOST);
  assert.deepStrictEqual(page.dependencies.map(d => d.number), lost.slice(0, SHOWN_LOST).map(d => d.number));
  assert.deepStrictEqual([page.lost_count, page.dependency_count, page.subschema_count, page.attribute_count],
    [lost.length, doc.dependencies.length, doc.subschemas.length, doc.attributes.length]);
  assert.strictEqual(page.subschemas.length, SHOWN_LOST);
  assert.deepStrictEqual([page.chase.left_out, page.chase.left_out_count], [doc.chase.left_out.slice(0, SHOWN_LOST), doc.chase.left_out.length]);
  assert.deepStrictEqual([page.chase.steps, page.chase.step_count, page.chase.tableau.shared], [[], null, null],
    'a tableau too large to draw is chased only to its answer');
  assert.deepStrictEqual([page.cover.length, page.cover_count], [Math.min(SHOWN_LOST, doc.cover.length), doc.cover.length]);
  assert.strictEqual(page.lost_attributes, undefined);
  assert.ok(page.dependencies.every(d => d.z === undefined), 'no Z without an example to draw');
  const full = JSON.stringify(doc).length, kept = JSON.stringify(page).length;
  assert.ok(kept * 4 < full, `the page's document is ${kept} characters of ${full}`);
});

test('a schema\'s keys are cut to those listed, and counted', async () => {
  // Eight pairs, each of two names that determine each other: 2^8 keys.
  const pairs = Array.from({length: 8}, (_, i) => [`x${i}`, `y${i}`]);
  const bytes = Buffer.from(pairs.flat().join(',') + '\n\n' + pairs.map(([x, y]) => `${x}->${y}\n${y}->${x}\n`).join(''));
  const doc = documentOf(bytes);
  const page = await pageDocument(bytes);
  assert.strictEqual(doc.keys.length, 256);
  assert.deepStrictEqual([page.keys, page.key_count], [doc.keys.slice(0, SHOWN_KEYS), 256]);
  assert.deepStrictEqual([page.subschemas[0].keys, page.subschemas[0].key_count], [doc.subschemas[0].keys.slice(0, SHOWN_KEYS), 256]);
  assert.deepStrictEqual(page.lost_attributes, []);
});

test('the texts are split and cut as the page shows them, decoded from no more than they show', async () => {
  const cases = [
    {label: 'echo only', explain: false, bytes: Buffer.from('A,B\nB,C\n\nA->B\nA->C\n')},
    {label: 'echo, lossless join and normal forms', explain: false, lossless: true, normalForms: true,
      bytes: Buffer.from('A,B\nB,C\n\nA->B\nA->C\n')},
    {label: 'explained', explain: true, bytes: Buffer.from('A,B\nB,C\n\nA->B\nA->C\n')},
    {label: 'explained, no dependencies', explain: true, bytes: Buffer.from('A,B\n\n')},
    {label: 'a long echo', explain: false, bytes: Buffer.from('A,B\n\n' + 'A->B\n'.repeat(30000))},
    {label: 'a long explanation', explain: true, bytes: Buffer.from('A,B\nB,C\n\n' + 'A->C\n'.repeat(3000))},
    {label: 'a long explanation of two-byte names', explain: true, bytes: Buffer.from('ő,ű\nű,é\n\n' + 'ő->é\n'.repeat(3000))},
    {label: 'a failed run', explain: true, bytes: Buffer.from('A,B\n\nA B\n')},
  ];
  for (const {label, explain, lossless = false, normalForms = false, bytes} of cases) {
    const options = {explain, lossless, normalForms, name: 'in.txt'};
    const native = runNative(bytes, options);
    const engine = dpcheckRun(await engineReady, bytes, {...options, page: true});
    const shown = shownResult({...native, document: engine.document}, explain);
    const out = native.stdout.toString('utf8');
    // Explained, an empty line ends the echo, which may have no line at all.
    const split = !explain ? -1 : out.startsWith('\n') ? -1 : out.indexOf('\n\n');
    const echoEnd = !explain || native.exit !== 0 ? -1 : split < 0 ? 0 : split + 1;
    const explanation = echoEnd < 0 ? '' : out.slice(echoEnd + 1);
    // Unexplained, the echo is a line a dependency; the console's other sections follow it.
    const echoLines = native.exit === 0 && !explain ? (bytes.toString().split('\n\n')[1] || '').split('\n').filter(Boolean).length : -1;
    const echo = echoEnd >= 0 ? out.slice(0, echoEnd) : echoLines >= 0 ? out.split('\n').slice(0, echoLines).map(l => l + '\n').join('') : out;
    const sections = echoEnd < 0 ? out.slice(echo.length) : '';
    assert.ok(shown.echo.length <= SHOWN_BYTES && shown.explanation.length <= SHOWN_BYTES && shown.report.length <= SHOWN_BYTES, label);
    assert.ok(echo.startsWith(shown.echo) && explanation.startsWith(shown.explanation), label);
    assert.strictEqual(shown.sections, sections, label);
    assert.ok(shown.echo === echo || shown.echo.endsWith('\n'), `${label}: the echo is cut between lines`);
    assert.strictEqual(shown.explanationBytes, Buffer.byteLength(explanation), label);
    assert.strictEqual(shown.cut, shown.echo !== echo || shown.explanation !== explanation, label);
    assert.strictEqual(shown.stderr, native.stderr.toString('utf8'), label);
    assert.strictEqual(shown.reportWritten, native.report !== null, label);
    if (native.report) assert.ok(new TextDecoder('iso-8859-2').decode(native.report).startsWith(shown.report), label);
    if (native.exit === 0) assert.strictEqual(shown.lost, !shown.doc.preserving, label);
  }
  // A run whose document the page could not hold takes its verdict from the report's last line.
  for (const [bytes, lost] of [[Buffer.from('A,B\nB,C\n\nA->C\n'), true], [Buffer.from('A,B\n\nA->B\n'), false]]) {
    const native = runNative(bytes, {name: 'in.txt'});
    assert.strictEqual(shownResult({...native, document: null}, false).lost, lost);
  }
});

test('a long output is decoded only as far as it is shown, whatever its length', async () => {
  // An explanation of some 17 MB, after an echo of 100,000 lines.
  const bytes = Buffer.from('A,B\nB,C\n\n' + 'A->C\n'.repeat(100000));
  const native = runNative(bytes, {explain: true, name: 'in.txt'});
  assert.ok(native.stdout.length > 15e6, String(native.stdout.length));
  const engine = dpcheckRun(await engineReady, bytes, {explain: true, name: 'in.txt', page: true});
  decodedBytes = 0;
  const shown = shownResult({...native, document: engine.document}, true);
  const counted = decodedBytes;
  assert.ok(shown.cut && shown.explanation.length > 0 && shown.explanationBytes > 14e6);
  // The echo, the explanation and the report, each decoded up to DECODED_BYTES, then each part
  // shown whole checked once more: the document aside, a bound that does not grow with the output.
  assert.ok(counted - engine.document.length <= 8 * DECODED_BYTES, `decoded ${counted} bytes of ${native.stdout.length}`);
});

test('the explanation\'s lost dependencies are marked where the document says they begin, and the verdict is the engine\'s', async () => {
  const cases = [
    Buffer.from('A,B\nA,C\n\nA->B\nB->C\nA->C\n'),
    Buffer.from('ő,ű\nű,é\n\n' + 'ő->é\n'.repeat(30) + 'é->ő\n'),
    Buffer.from('A,B\nB,C\n\n' + 'A->C\nC->A\n'.repeat(3000)),
    Buffer.from('A\n\nB->A\nA->"x y"\n'),
    Buffer.from('A,B\n\nA->B\n'),
  ];
  for (const bytes of cases) {
    const native = runNative(bytes, {explain: true, name: 'in.txt'});
    const run = dpcheckRun(await engineReady, bytes, {explain: true, page: true, name: 'in.txt'});
    const shown = shownResult(run, true);
    // Each heading of a lost dependency within the part shown, as the explanation writes it.
    const headings = [];
    const lost = /^dependency (\d+): not preserved: .*$/gm;
    for (let m; (m = lost.exec(shown.explanation));) headings.push({number: Number(m[1]), from: m.index, to: m.index + m[0].length});
    assert.deepStrictEqual(shown.marks, headings.slice(0, SHOWN_LOST));
    assert.strictEqual(run.preserving, /\nfüggőségőrző\n$/.test(new TextDecoder('iso-8859-2').decode(native.report)));
    assert.strictEqual(shown.lost, !run.preserving);
  }
});
