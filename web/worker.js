// The page's worker: holds the engine and runs it on each input the page sends, off the page's
// thread, reading a file's bytes itself and, for the page, cutting what it shows. Loaded after
// the engine (dpcheckEngine), options.js, run.js and shown.js (shownResult), in one script.
'use strict';

// The engine would first ask fetch for its WebAssembly, which is in the script already; the
// page's policy refuses every fetch, so the engine goes straight to the bytes it holds.
self.fetch = undefined;

let progressId = 0;
const engineReady = dpcheckEngine({
  // How far the output has got, at most every few thousand lines.
  onProgress(lines, bytes) {
    if (progressId) self.postMessage({type: 'progress', id: progressId, lines, bytes});
  },
});

engineReady.then(
  () => self.postMessage({type: 'ready'}),
  error => self.postMessage({type: 'failed', message: String(error && error.message || error)}));

// The most files, and bytes of them, of a batch read at once: a read costs more than a small
// file's check, so files are read together, as one Blob of them all.
const BATCH_READ_FILES = 64;
const BATCH_READ_BYTES = 16 * 1024 * 1024;

// The bytes of inputs, each a Blob or bytes: the Blobs read in one read.
async function readAll(inputs) {
  const blobs = inputs.filter(input => input instanceof Blob);
  const whole = blobs.length ? new Uint8Array(await new Blob(blobs).arrayBuffer()) : null;
  let at = 0;
  return inputs.map(input => {
    if (!(input instanceof Blob)) return input;
    at += input.size;
    return whole.subarray(at - input.size, at);
  });
}

// The rows of many inputs, [{input, name}], read some at a time, the next part read while one
// part is checked: {exits, stdout}, each input's exit status and all their standard outputs one
// after another, in one buffer.
async function rowsOf(engine, inputs, options, id) {
  const parts = [];
  for (let from = 0; from < inputs.length;) {
    let to = from + 1;
    for (let bytes = inputs[from].input.size || 0; to < inputs.length && to - from < BATCH_READ_FILES; ++to) {
      bytes += inputs[to].input.size || 0;
      if (bytes > BATCH_READ_BYTES) break;
    }
    parts.push(inputs.slice(from, to));
    from = to;
  }
  const exits = [], outputs = [];
  let size = 0;
  let reading = parts.length ? readAll(parts[0].map(({input}) => input)) : null;
  for (const [k, part] of parts.entries()) {
    const bytes = await reading;
    reading = k + 1 < parts.length ? readAll(parts[k + 1].map(({input}) => input)) : null;
    for (const [i, {name}] of part.entries()) {
      const {exit, stdout} = dpcheckRun(engine, bytes[i], {...options, name, outputs: ['stdout']});
      exits.push(exit);
      outputs.push(stdout);
      size += stdout.length;
    }
    self.postMessage({type: 'progress', id, files: exits.length});
  }
  const stdout = new Uint8Array(size);
  let at = 0;
  for (const part of outputs) {
    stdout.set(part, at);
    at += part.length;
  }
  return {exits, stdout};
}

// A grading's files as the engine takes them: each {input, name}, a Blob read, bytes as they are.
async function gradeFiles(input) {
  const read = async item => item && {name: item.name, bytes: item.input instanceof Blob ? new Uint8Array(await item.input.arrayBuffer()) : item.input};
  const answers = [];
  for (const item of input.answers) answers.push(await read(item));
  return {answers, exercise: await read(input.exercise), points: await read(input.points)};
}

// The result of one message: a run on bytes or on a Blob's bytes, many runs' rows, a header line
// or an exercise.
async function answer(kind, input, options, id) {
  const engine = await engineReady;
  if (kind === 'exercise') return dpcheckExercise(engine, options);
  if (kind === 'header') return dpcheckHeader(engine, options);
  if (kind === 'rows') return rowsOf(engine, input, options, id);
  if (kind === 'grade') return dpcheckGrade(engine, await gradeFiles(input), options);
  const bytes = input instanceof Blob ? new Uint8Array(await input.arrayBuffer()) : input;
  // What the page shows is drawn from the page's own document, which holds no more than it draws.
  const result = dpcheckRun(engine, bytes, {...options, page: !!options.shown && !options.json});
  if (options.shown) result.shown = shownResult(result, options.explain);
  return result;
}

// Messages are answered one at a time, in order: reading a file waits, and a run must not start
// while another waits for its bytes.
let queue = Promise.resolve();
self.onmessage = event => {
  const {id, kind, input, options} = event.data;
  queue = queue.then(async () => {
    progressId = id;
    let reply;
    try {
      const result = await answer(kind, input, options, id);
      const transfer = [];
      for (const key of ['stdout', 'stderr', 'report', 'document', 'exercise', 'key'])
        if (result && result[key] instanceof Uint8Array) transfer.push(result[key].buffer);
      if (result && Array.isArray(result.files)) for (const f of result.files) transfer.push(f.bytes.buffer);
      reply = [{type: 'done', id, result}, transfer];
    } catch (error) {
      const type = error && error.refused ? 'refused' : 'error';
      reply = [{type, id, message: String(error && error.message || error)}, []];
    }
    progressId = 0;
    self.postMessage(reply[0], reply[1]);
  });
};
