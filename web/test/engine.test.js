// The engine module in Node, against the console tool: every end-to-end input and generated
// ones, with and without --explain, byte for byte.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const {webDir, runNative, e2eInputs, generatedInput, chainInput, difference} = require('./native.js');
const {dpcheckRun} = require('../run.js');

const engineReady = require(path.join(webDir, 'dpcheck_engine.js'))();

// Runs each input both ways in the engine and natively; fails with every input that differs.
async function compare(t, inputs) {
  const engine = await engineReady;
  const failures = [];
  let runs = 0;
  for (const {label, bytes, name} of inputs) {
    for (const explain of [false, true]) {
      const options = {explain, name: name || 'input.txt'};
      const why = difference(dpcheckRun(engine, bytes, options), runNative(bytes, options));
      if (why) failures.push(`${label}${explain ? ' --explain' : ''}: ${why}`);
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

test('messages name the input as given', t => {
  const bad = Buffer.from('A,B\n\nA->B\nA B\n');
  return compare(t, ['in.txt', 'bemenet ő.txt', 'x\x01y.txt', '-x.txt'].map(name => ({label: name, bytes: bad, name})));
});

test('a large input, which makes the engine\'s memory grow, gives the console tool\'s bytes', t =>
  compare(t, [{label: 'chain of 20000', bytes: chainInput(20000)}]));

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
    for (const room of [1, 2, 4, 8, 16, 32, 64]) {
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
        assert.match(stderr, /^(dpcheck: (out of memory [a-z ]+( '[^']*')?|cannot write to standard output: .*)\n)+$/,
          `with about ${room} MB`);
      }
      outcomes.push(`${room} MB: ${got.exit === 0 ? 'whole' : stderr.trim()}`);
    }
  } finally {
    for (const [p] of held) engine._free(p);
  }
  t.diagnostic(outcomes.join('; '));
  assert.strictEqual(difference(dpcheckRun(engine, bytes, {explain: true}), want), '', 'after memory is back');
});
