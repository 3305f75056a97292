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
