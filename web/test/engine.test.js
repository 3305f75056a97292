// The engine module in Node, against the console tool: every end-to-end input and generated
// ones, with every combination of --explain, --lossless, --normal-forms and --json, byte for byte; the document
// the page draws from is the one --json writes.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const {webDir, runNative, runNativeArgs, runNativeGrade, e2eInputs, generatedInput, chainInput, difference} = require('./native.js');
const {dpcheckRun, dpcheckHeader, dpcheckExercise, dpcheckGrade} = require('../run.js');

const engineReady = require(path.join(webDir, 'dpcheck_engine.js'))();

// Every combination of the four options.
const combinations = Array.from({length: 16}, (_, i) => ({explain: !!(i & 1), lossless: !!(i & 2), json: !!(i & 4), normalForms: !!(i & 8)}));
const optionWords = o => ['explain', 'lossless', 'json', 'normalForms'].filter(k => o[k]).map(k => ' --' + k).join('') +
  (o.decompose ? ' --decompose=' + o.decompose : '') + (o.prove ? ` --prove='${o.prove}'` : '');

// Runs each input in every combination in the engine and natively; fails with every input that
// differs. A run that completes gives the page the document that --json writes with its --lossless
// and --normal-forms.
async function compare(t, inputs, all = combinations) {
  const engine = await engineReady;
  const failures = [];
  let runs = 0;
  for (const {label, bytes, name} of inputs) {
    for (const combination of all) {
      const options = {...combination, name: name || 'input.txt'};
      const got = dpcheckRun(engine, bytes, options);
      let why = difference(got, runNative(bytes, options));
      if (!why && got.exit === 0 && !options.json) {
        const doc = runNative(bytes, {json: true, lossless: options.lossless, normalForms: options.normalForms, name: options.name,
          decompose: options.decompose, prove: options.prove}).stdout;
        if (!got.document || Buffer.compare(Buffer.from(got.document), doc) !== 0) why = 'the document is not the one --json writes';
      }
      if (why) failures.push(`${label}${optionWords(options)}: ${why}`);
      ++runs;
    }
  }
  t.diagnostic(`${runs - failures.length} of ${runs} runs equal the console tool's bytes`);
  assert.deepStrictEqual(failures, []);
}

test('every end-to-end input gives the console tool\'s bytes', t =>
  compare(t, e2eInputs().map(c => ({label: c.name, bytes: c.bytes}))));

test('generated inputs give the console tool\'s bytes', t =>
  compare(t, Array.from({length: 300}, (_, i) => ({label: `seed ${i + 1}`, bytes: generatedInput(i + 1)}))));

// A decomposition made, with and without --explain and --json: its console bytes, its file and
// the document of its check the console tool's.
const decompositions = ['3nf', 'bcnf'].flatMap(decompose => [{decompose}, {decompose, explain: true}, {decompose, json: true}]);

test('every end-to-end input and generated ones decompose as the console tool decomposes them', t =>
  compare(t, [...e2eInputs().map(c => ({label: c.name, bytes: c.bytes})),
    ...Array.from({length: 100}, (_, i) => ({label: `seed ${i + 1}`, bytes: generatedInput(i + 1)}))], decompositions));

test('messages name the input as given', t => {
  const bad = Buffer.from('A,B\n\nA->B\nA B\n');
  return compare(t, ['in.txt', 'bemenet ő.txt', 'x\x01y.txt', '-x.txt'].map(name => ({label: name, bytes: bad, name})));
});

test('a large input, which makes the engine\'s memory grow, gives the console tool\'s bytes', t =>
  compare(t, [{label: 'chain of 20000', bytes: chainInput(20000)}], [{}, {explain: true}, {lossless: true}]));

test('runs one after another leave nothing behind', async () => {
  const engine = await engineReady;
  const first = dpcheckRun(engine, Buffer.from('A,B\n\nA->B\n'), {explain: true});
  dpcheckRun(engine, Buffer.from('A,B\n\nA->B\nC\n'), {explain: true});
  const again = dpcheckRun(engine, Buffer.from('A,B\n\nA->B\n'), {explain: true});
  assert.strictEqual(difference(again, first), '');
});

test('short of memory, a run fails with a message and never passes off a cut output', async t => {
  const engine = await engineReady;
  const bytes = chainInput(30000);
  const want = runNative(bytes, {explain: true});
  // Hold all the memory the engine can have but `room`, run, and give it back.
  const held = [];
  const outcomes = [];
  try {
    // Megabyte blocks, then what is left in smaller ones; the last ones taken are given back.
    for (let block = 1 << 20; block >= 1 << 10; block >>= 1) {
      for (let p; (p = engine._malloc(block) >>> 0);) held.push([p, block]);
    }
    let given = 0;
    // Rooms a quarter apart: where the memory that an output can still take lies depends on what
    // runs before left of the engine's heap, so a coarser ladder can step over it.
    const rooms = [];
    for (let room = 1; room <= 64; room *= 1.25) rooms.push(Math.round(room * 100) / 100);
    for (const room of rooms) {
      while (given < room * (1 << 20) && held.length) {
        const [p, block] = held.pop();
        engine._free(p);
        given += block;
      }
      const got = dpcheckRun(engine, bytes, {explain: true});
      const stderr = Buffer.from(got.stderr).toString();
      if (got.exit === 0) {
        assert.strictEqual(difference(got, want), '', `with about ${room} MB`);
      } else {
        assert.strictEqual(got.exit, 1);
        // What could not be held, and then, if the echo was cut, that too, as the console tool says it.
        assert.match(stderr, /^(dpcheck: (out of memory [a-z ]+( '[^']*')?|output larger than the page can hold: the console tool has no such limit)\n)+$/,
          `with about ${room} MB`);
      }
      outcomes.push(`${room} MB: ${got.exit === 0 ? 'whole' : stderr.trim()}`);
    }
  } finally {
    for (const [p] of held) engine._free(p);
  }
  t.diagnostic(outcomes.join('; '));
  // A cut output is said as the page's own limit, never as a console's write error.
  assert.ok(outcomes.some(o => o.includes('larger than the page can hold')), 'no run was cut short of memory for its output');
  assert.strictEqual(difference(dpcheckRun(engine, bytes, {explain: true}), want), '', 'after memory is back');
});

// Inputs in a textbook's notation: the end-to-end cases' own, and each form of one input.
const textbookInputs = () => [
  ...e2eInputs().filter(c => c.name.startsWith('textbook_')).map(c => ({label: c.name, bytes: c.bytes})),
  ...['R1(A, B, C)\nR2 = {C, D}\n{A, B} -> C\nC \u2192 D\nD => A B\n', 'AB->C\n', 'R(Name, A, B)\nAB -> Name\n', 'R(A\n', 'A, B\n']
    .map((text, i) => ({label: `form ${i}`, bytes: Buffer.from(text)})),
];

test('the textbook notation gives the console tool\'s bytes', async t => {
  const engine = await engineReady;
  const failures = [];
  for (const {label, bytes} of textbookInputs()) {
    for (const combination of combinations) {
      const options = {...combination, notation: 'textbook', name: 'in.txt'};
      const why = difference(dpcheckRun(engine, bytes, options), runNative(bytes, options));
      if (why) failures.push(`${label}${optionWords(options)}: ${why}`);
    }
  }
  assert.deepStrictEqual(failures, []);
});

test('a batch run\'s header and rows are the console tool\'s', async t => {
  const engine = await engineReady;
  const failures = [];
  const inputs = [...e2eInputs(), ...Array.from({length: 40}, (_, i) => ({name: `seed${i + 1}`, bytes: generatedInput(i + 1)}))];
  for (const options of [{}, {lossless: true, normalForms: true}, {json: true, lossless: true, normalForms: true}]) {
    const words = [...(options.lossless ? ['--lossless'] : []), ...(options.normalForms ? ['--normal-forms'] : []), ...(options.json ? ['--json'] : [])];
    const files = Object.fromEntries(inputs.map(c => [c.name + '.txt', c.bytes]));
    const names = Object.keys(files).sort();
    const native = runNativeArgs(['--batch', ...words, '--', ...names], files);
    const lines = native.stdout.toString('utf8').split(/(?<=\n)/);
    if (!options.json && lines.shift() !== dpcheckHeader(engine, options)) failures.push(`header${words.join(' ')}`);
    names.forEach((name, i) => {
      const got = dpcheckRun(engine, files[name], {...options, row: true, name});
      if (Buffer.from(got.stdout).toString('utf8') !== lines[i]) failures.push(`${name} ${words.join(' ')}: ${Buffer.from(got.stdout)} / ${lines[i]}`);
    });
  }
  t.diagnostic(`${failures.length} rows differ`);
  assert.deepStrictEqual(failures, []);
});

test('an exercise and its key are the console tool\'s for the same seed and options', async t => {
  const engine = await engineReady;
  const cases = [
    {seed: '1'}, {seed: '42'}, {seed: '2026', attributes: 7, subschemas: 3, dependencies: 6, want: 'lost,lossless'},
    {seed: '18446744073709551615', attributes: 30, subschemas: 5, dependencies: 20},
    {seed: '9', attributes: 4, subschemas: 2, dependencies: 4, want: '2nf'}, {seed: '5', want: 'preserving,bcnf'},
    {seed: '1', attributes: 2, want: '2nf'}, {seed: 'x'}, {seed: '3', attributes: 101},
  ];
  const failures = [];
  for (const c of cases) {
    const o = {attributes: 6, subschemas: 3, dependencies: 5, want: '', ...c};
    const got = dpcheckExercise(engine, o);
    const args = ['--exercise', `--seed=${o.seed}`, `--attributes=${o.attributes}`, `--subschemas=${o.subschemas}`,
      `--dependencies=${o.dependencies}`, ...(o.want ? [`--want=${o.want}`] : []), 'ex.txt'];
    const native = runNativeArgs(args);
    const label = args.join(' ');
    if (native.exit === 0) {
      if (got.draw <= 0) failures.push(`${label}: no draw`);
      else if (Buffer.compare(Buffer.from(got.exercise), native.files['ex.txt']) !== 0) failures.push(`${label}: the exercise`);
      else if (Buffer.compare(Buffer.from(got.key), native.stdout) !== 0) failures.push(`${label}: the key`);
    } else {
      // The same fault, said the same way, but for the usage line the page has no use for.
      const said = native.stderr.toString('utf8').split('\n')[0] + '\n';
      if (got.draw > 0 || Buffer.from(got.stderr).toString('utf8') !== said) failures.push(`${label}: ${Buffer.from(got.stderr)} / ${said}`);
    }
  }
  assert.deepStrictEqual(failures, []);
});

test('a name no file can have is refused, and an empty one said as the console tool says it', async () => {
  const engine = await engineReady;
  const bytes = Buffer.from('A,B\n\nA->B\n');
  const empty = dpcheckRun(engine, bytes, {name: ''});
  assert.strictEqual(empty.exit, 1);
  assert.strictEqual(Buffer.from(empty.stderr).toString(), "dpcheck: cannot read input file '': no file name given\n");
  assert.strictEqual(empty.report, null);
  for (const name of ['a\0b', 'a\ud800b', '\udfffa']) {
    assert.throws(() => dpcheckRun(engine, bytes, {name}), e => e instanceof TypeError && e.refused, JSON.stringify(name));
  }
  assert.strictEqual(difference(dpcheckRun(engine, bytes, {name: 'é\ud83d\ude00.txt'}), runNative(bytes, {name: 'é\ud83d\ude00.txt'})), '');
});

test('a grading, of one answer or a class, is the console tool\'s, with each grader\'s files', async () => {
  const engine = await engineReady;
  const exercise = runNativeArgs(['--exercise', '--seed=2026', '--attributes=7', '--subschemas=3', '--dependencies=6', '--want=lost,lossless', 'ex.txt']);
  const key = exercise.stdout;
  const files = {
    'ex.txt': exercise.files['ex.txt'],
    'points.txt': Buffer.from('keys: 2\nlossless: 1\ncover R1: 1.5\n'),
    'class/alice.txt': Buffer.from('preserving: no\nkeys: {C, E, F}\nlossless: no\ncover R1: CE -> D\nkyes: A\n'),
    'class/bob.txt': key,
    'class/carol.txt': Buffer.from('exercise: seed 7, draw 1: 6 attributes, 3 subschemas, 5 dependencies\npreserving: yes\n'),
    'class/dan.txt': Buffer.from('decomposition 3NF: AB, BC\nclosure {A}: {A, B}\n'),
  };
  const native = args => runNativeGrade(args, files);
  const answers = names => names.map(name => ({name, bytes: files[name]}));
  const everyone = ['class/alice.txt', 'class/bob.txt', 'class/carol.txt', 'class/dan.txt'];
  const cases = [
    {args: ['--grade', 'class/alice.txt', 'ex.txt'], answers: ['class/alice.txt'], exercise: true},
    {args: ['--grade', 'class/bob.txt'], answers: ['class/bob.txt']},
    {args: ['--grade', 'class/dan.txt'], answers: ['class/dan.txt']},
    {args: ['--grade', 'class/alice.txt', '--json', '--points', 'points.txt', 'ex.txt'], answers: ['class/alice.txt'], exercise: true, points: true, json: true},
    {args: ['--batch', '--grade', 'class', 'ex.txt'], answers: everyone, exercise: true, batch: true},
    {args: ['--batch', '--grade', 'class'], answers: everyone, batch: true},
    {args: ['--batch', '--grade', 'class', '--json', 'ex.txt'], answers: everyone, exercise: true, batch: true, json: true},
    ...['gradescope', 'prairielearn', 'csv'].map(grades => ({args: ['--batch', '--grade', 'class', `--grades=${grades}`, 'ex.txt'], answers: everyone,
      exercise: true, batch: true, grades})),
    {args: ['--grade', 'class/alice.txt', '--grades=gradescope', 'ex.txt'], answers: ['class/alice.txt'], exercise: true, grades: 'gradescope'},
  ];
  const failures = [];
  for (const c of cases) {
    const want = native(c.args);
    // The page hands the answers in in any order: the engine takes them in name order.
    const got = dpcheckGrade(engine, {answers: answers(c.answers).reverse(), exercise: c.exercise ? {name: 'ex.txt', bytes: files['ex.txt']} : null,
      points: c.points ? {name: 'points.txt', bytes: files['points.txt']} : null}, {batch: c.batch, json: c.json, grades: c.grades || ''});
    const label = c.args.join(' ');
    if (got.exit !== want.exit) failures.push(`${label}: exit ${got.exit}, not ${want.exit}`);
    if (Buffer.compare(Buffer.from(got.stdout), want.stdout) !== 0) failures.push(`${label}: standard output`);
    if (Buffer.compare(Buffer.from(got.stderr), want.stderr) !== 0) failures.push(`${label}: standard error ${Buffer.from(got.stderr)} / ${want.stderr}`);
    const names = f => f.map(x => x.name).sort().join(' ');
    if (names(got.files) !== names(want.files)) failures.push(`${label}: files ${names(got.files)}, not ${names(want.files)}`);
    for (const f of want.files) {
      const mine = got.files.find(x => x.name === f.name);
      if (mine && Buffer.compare(Buffer.from(mine.bytes), f.bytes) !== 0) failures.push(`${label}: ${f.name}`);
    }
  }
  assert.deepStrictEqual(failures, []);
});

test('a proof is the console tool\'s, as it follows and as it does not, explained, with the normal forms and as JSON', async t => {
  const bytes = Buffer.from('A,B,C\nC,D,E\n\nA->B\nB->C\nC,A->D\nD->E\n');
  const all = [];
  for (const prove of ['A -> E', 'E -> A', 'B, C -> C', '{A} => {D, E}'])
    for (const c of combinations) all.push({...c, prove});
  await compare(t, [{label: 'chain', bytes}], all);
  const engine = await engineReady;
  // A name in no subschema: said before anything is checked, as the console tool says it.
  assert.strictEqual(difference(dpcheckRun(engine, bytes, {prove: 'A -> Q'}), runNative(bytes, {prove: 'A -> Q'})), '');
  assert.throws(() => dpcheckRun(engine, bytes, {prove: 'A -> B\nexplain'}), e => e instanceof TypeError && e.refused);
});
