// What the worker sends the page of a run: on small inputs everything the page draws, on large ones
// no more than it shows, counted, with every number it shows named; the texts cut as the page
// shows them.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {runNative, e2eInputs, generatedInput} = require('./native.js');
const {shownResult, shownDocument, SHOWN_BYTES, SHOWN_LOST, SHOWN_KEYS, DRAWN_CELLS} = require('../shown.js');

const everything = {json: true, lossless: true, normalForms: true, name: 'in.txt'};
const documentOf = bytes => JSON.parse(runNative(bytes, everything).stdout.toString('utf8'));

// Every attribute number the trimmed document shows, which the page names by its attributes.
function shownNumbers(doc) {
  const out = [];
  const sides = d => d && out.push(...d.left, ...d.right, ...(d.key || []));
  for (const d of doc.dependencies) {
    sides(d);
    out.push(...d.never_reached, ...d.z);
  }
  for (const t of doc.subschemas) {
    out.push(...t.attributes, ...(t.keys || []).flat());
    sides(t.breaks);
  }
  if (doc.chase) for (const step of doc.chase.steps) out.push(...step.changes.map(c => c.attribute));
  out.push(...(doc.keys || []).flat(), ...(doc.cover || []).flatMap(d => [...d.left, ...d.right]));
  sides(doc.breaks);
  return out.filter(x => x >= 1);
}

test('a small input\'s document keeps all that the page draws from it', () => {
  const inputs = [...e2eInputs().map(c => c.bytes), ...Array.from({length: 60}, (_, i) => generatedInput(i + 1))];
  let checked = 0;
  for (const bytes of inputs) {
    const run = runNative(bytes, everything);
    if (run.exit !== 0) continue;
    const doc = JSON.parse(run.stdout.toString('utf8'));
    const shown = shownDocument(doc);
    const lost = doc.dependencies.filter(d => !d.preserved);
    assert.deepStrictEqual(shown.dependencies, lost);
    assert.strictEqual(shown.lost_count, lost.length);
    assert.deepStrictEqual(shown.attributes, doc.attributes);
    // Keys past the first SHOWN_KEYS are counted, not listed (a test below).
    const keys = t => [t.keys.slice(0, SHOWN_KEYS), t.keys.length];
    assert.deepStrictEqual(shown.subschemas.map(t => [t.number, t.attributes, [t.keys, t.key_count], t.normal_form, t.breaks]),
      doc.subschemas.map(t => [t.number, t.attributes, keys(t), t.normal_form, t.breaks]));
    assert.deepStrictEqual([[shown.keys, shown.key_count], shown.cover, shown.normal_form, shown.breaks],
      [keys(doc), doc.cover, doc.normal_form, doc.breaks]);
    assert.deepStrictEqual([shown.preserving, shown.lossless], [doc.preserving, doc.lossless]);
    if (doc.chase) {
      const {rows, columns} = doc.chase.tableau;
      const drawn = rows <= DRAWN_CELLS && columns <= DRAWN_CELLS;
      assert.deepStrictEqual([shown.chase.steps, shown.chase.left_out, shown.chase.complete_row],
        [doc.chase.steps, doc.chase.left_out, doc.chase.complete_row]);
      assert.deepStrictEqual(shown.chase.tableau, drawn ? doc.chase.tableau : {rows, columns, shared: []});
    }
    const used = new Set(lost.map(d => d.number));
    assert.deepStrictEqual(shown.names_in_no_subschema,
      doc.names_in_no_subschema.map(n => ({name: n.name, dependencies: n.dependencies.filter(k => used.has(k))}))
        .filter(n => n.dependencies.length));
    ++checked;
  }
  assert.ok(checked > 40, `${checked} documents checked`);
});

test('a large input\'s document is cut to what the page shows, counted, with every number it shows named', () => {
  // 3,000 subschemas of three attributes and 3,000 dependencies that each lose: every list
  // of the document is past what the page shows of it.
  const n = 3000;
  const lines = [];
  for (let i = 0; i < n; ++i) lines.push(`a${i},b${i},c${i}`);
  lines.push('');
  for (let i = 0; i < n; ++i) lines.push(`a${i}->b${(i + 1) % n}`, `b${i}->a${i}`, `q${i}->c${i}`);
  const bytes = Buffer.from(lines.join('\n') + '\n');
  const doc = documentOf(bytes);
  const shown = shownDocument(doc);
  const lost = doc.dependencies.filter(d => !d.preserved);
  assert.ok(lost.length > SHOWN_LOST && doc.subschemas.length > SHOWN_LOST && doc.chase.left_out.length > SHOWN_LOST);
  assert.deepStrictEqual(shown.dependencies, lost.slice(0, SHOWN_LOST));
  assert.deepStrictEqual([shown.lost_count, shown.dependency_count, shown.subschema_count, shown.attribute_count],
    [lost.length, doc.dependencies.length, doc.subschemas.length, doc.attributes.length]);
  assert.strictEqual(shown.subschemas.length, SHOWN_LOST);
  assert.deepStrictEqual(shown.chase.left_out, doc.chase.left_out.slice(0, SHOWN_LOST));
  assert.strictEqual(shown.chase.left_out_count, doc.chase.left_out.length);
  assert.strictEqual(shown.chase.tableau.shared.length, 0, 'a tableau too large to draw carries no cells');
  assert.deepStrictEqual([shown.cover.length, shown.cover_count], [Math.min(SHOWN_LOST, doc.cover.length), doc.cover.length]);
  assert.strictEqual(shown.lost_attributes, undefined);
  // Every number shown has its name, and no more names than those go.
  const names = new Set(shown.attributes.map(a => a.number));
  const numbers = new Set(shownNumbers(shown));
  assert.deepStrictEqual([...numbers].filter(x => !names.has(x)), []);
  assert.strictEqual(names.size, numbers.size);
  for (const n of shown.names_in_no_subschema) assert.ok(n.dependencies.every(k => k <= lost[SHOWN_LOST - 1].number));
  const full = JSON.stringify(doc).length, kept = JSON.stringify(shown).length;
  assert.ok(kept * 4 < full, `the trimmed document is ${kept} characters of ${full}`);
});

test('a schema\'s keys are cut to those listed, and counted', () => {
  // Eight pairs, each of two names that determine each other: 2^8 keys.
  const pairs = Array.from({length: 8}, (_, i) => [`x${i}`, `y${i}`]);
  const bytes = Buffer.from(pairs.flat().join(',') + '\n\n' + pairs.map(([x, y]) => `${x}->${y}\n${y}->${x}\n`).join(''));
  const doc = documentOf(bytes);
  const shown = shownDocument(doc);
  assert.strictEqual(doc.keys.length, 256);
  assert.deepStrictEqual([shown.keys, shown.key_count], [doc.keys.slice(0, SHOWN_KEYS), 256]);
  assert.deepStrictEqual([shown.subschemas[0].keys, shown.subschemas[0].key_count], [doc.subschemas[0].keys.slice(0, SHOWN_KEYS), 256]);
  assert.deepStrictEqual(shown.lost_attributes, []);
});

test('the texts are split and cut as the page shows them', () => {
  const cases = [
    {label: 'echo only', explain: false, bytes: Buffer.from('A,B\nB,C\n\nA->B\nA->C\n')},
    {label: 'explained', explain: true, bytes: Buffer.from('A,B\nB,C\n\nA->B\nA->C\n')},
    {label: 'a long echo', explain: false, bytes: Buffer.from('A,B\n\n' + 'A->B\n'.repeat(30000))},
    {label: 'a long explanation', explain: true, bytes: Buffer.from('A,B\nB,C\n\n' + 'A->C\n'.repeat(3000))},
    {label: 'a failed run', explain: true, bytes: Buffer.from('A,B\n\nA B\n')},
  ];
  for (const {label, explain, bytes} of cases) {
    const native = runNative(bytes, {explain, name: 'in.txt'});
    const doc = runNative(bytes, {json: true, name: 'in.txt'});
    const result = {...native, document: native.exit === 0 ? doc.stdout : null};
    const shown = shownResult(result, explain);
    const out = native.stdout.toString('utf8');
    const split = explain ? out.indexOf('\n\n') : -1;
    const echo = split < 0 ? out : out.slice(0, split + 1);
    const explanation = split < 0 ? '' : out.slice(split + 2);
    assert.ok(shown.echo.length <= SHOWN_BYTES && shown.explanation.length <= SHOWN_BYTES && shown.report.length <= SHOWN_BYTES, label);
    assert.ok(echo.startsWith(shown.echo) && explanation.startsWith(shown.explanation), label);
    assert.ok(shown.echo === echo || shown.echo.endsWith('\n'), `${label}: the echo is cut between lines`);
    assert.strictEqual(shown.explanationLength, explanation.length, label);
    assert.strictEqual(shown.cut, shown.echo !== echo || shown.explanation !== explanation, label);
    assert.strictEqual(shown.stderr, native.stderr.toString('utf8'), label);
    assert.strictEqual(shown.reportWritten, native.report !== null, label);
    if (native.report) assert.ok(new TextDecoder('iso-8859-2').decode(native.report).startsWith(shown.report), label);
    if (native.exit === 0) assert.strictEqual(shown.lost, !JSON.parse(doc.stdout).preserving, label);
  }
  // A run whose document the page could not hold takes its verdict from the report's last line.
  for (const [bytes, lost] of [[Buffer.from('A,B\nB,C\n\nA->C\n'), true], [Buffer.from('A,B\n\nA->B\n'), false]]) {
    const native = runNative(bytes, {name: 'in.txt'});
    assert.strictEqual(shownResult({...native, document: null}, false).lost, lost);
  }
});
