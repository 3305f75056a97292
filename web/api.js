// window.dpcheck: the check run in a worker that holds the engine, for the page and for scripts.
// The first of the page's own scripts, which share one scope with options.js and shown.js: this
// one, view.js, then form.js. Takes dpcheckOptionsOf from options.js.

let worker = null;
let ready = null;
let nextId = 1;
const pending = new Map();  // run id -> {resolve, reject, onProgress}

function failAll(error) {
  for (const run of pending.values()) run.reject(error);
  pending.clear();
}

// Starts a worker from the engine's text in the page: file:// allows no worker from a file.
function startWorker() {
  const source = document.getElementById('dpcheck-worker').textContent;
  const url = URL.createObjectURL(new Blob([source], {type: 'text/javascript'}));
  const own = new Worker(url);
  worker = own;
  ready = new Promise((resolve, reject) => {
    own.onmessage = event => {
      const message = event.data;
      if (message.type === 'ready') {
        URL.revokeObjectURL(url);
        resolve();
        return;
      }
      if (message.type === 'failed') {
        const error = new Error('the engine did not start: ' + message.message);
        reject(error);
        failAll(error);
        return;
      }
      const run = pending.get(message.id);
      if (!run) return;
      if (message.type === 'progress') {
        if (run.onProgress) run.onProgress(message.files != null ? {files: message.files} : {lines: message.lines, bytes: message.bytes});
        return;
      }
      pending.delete(message.id);
      if (message.type === 'done') {
        run.resolve(message.result);
      } else if (message.type === 'refused') {
        // Options that the engine refused before it ran: it is as it was.
        run.reject(new TypeError(message.message));
      } else {
        run.reject(new Error(message.message));
        // An engine that failed may be left broken: the next run gets a fresh one.
        restart(new Error('the engine was restarted'));
      }
    };
    own.onerror = event => {
      event.preventDefault();
      const error = new Error('the engine failed: ' + (event.message || 'unknown error'));
      reject(error);
      restart(error);
    };
  });
  ready.catch(() => {});
}

function restart(error) {
  if (worker) worker.terminate();
  failAll(error);
  startWorker();
}

// The input as the worker takes it: a Blob (a file) as it is, which the worker reads, or a copy of
// the bytes, whose buffer goes to the worker.
function toInput(bytes) {
  if (typeof Blob !== 'undefined' && bytes instanceof Blob) return {input: bytes, transfer: []};
  let view;
  if (bytes instanceof Uint8Array) view = bytes;
  else if (bytes instanceof ArrayBuffer) view = new Uint8Array(bytes);
  else if (ArrayBuffer.isView(bytes)) view = new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  else throw new TypeError('dpcheck.run: bytes must be a Uint8Array or a Blob');
  const copy = view.slice();
  return {input: copy, transfer: [copy.buffer]};
}

// Runs the check on bytes (a Uint8Array, or a Blob such as a File, which the worker reads), as
// `dpcheck [--explain] [--lossless] [--normal-forms] [--json] [--notation=textbook] NAME report.txt`
// would (options explain, lossless, normalForms, json, notation); with options.row, NAME's row of
// `dpcheck --batch` in place of the echo; resolves to {exit, stdout, stderr, report, document} as
// bytes, report null when none is written, document the result as JSON (see dpcheck.schema.json),
// null when the run did not complete. With options.shown, the result also has shown: what the page
// shows of it, decoded and cut in the worker (see shown.js); document is then the page's own, which
// holds only what the page draws, unless options.json asks for the echo's place to hold --json's.
// options.onProgress, when given, is told {lines, bytes} of output every few thousand lines. With
// options.decompose '3nf' or 'bcnf', as `dpcheck --decompose=3nf|bcnf NAME report.txt` would: the
// report is then the decomposition's file, and the document that of its check, with its
// "decomposition". With options.prove, a dependency, as `--prove=DEP` does: the document's "proofs".
function run(bytes, options) {
  const onProgress = options && typeof options.onProgress === 'function' ? options.onProgress : null;
  const {input, transfer} = toInput(bytes);
  const opts = {
    ...dpcheckOptionsOf(options, ['explain', 'lossless', 'json', 'normalForms', 'notation', 'row', 'decompose', 'prove']),
    shown: !!(options && options.shown),
    name: options && options.name != null ? String(options.name) : 'input.txt',
  };
  return send({kind: 'run', input, options: opts}, transfer, onProgress);
}

// Sent at once: the worker takes messages in order once its engine is ready, and a cancel
// before then rejects this one too.
function send(message, transfer, onProgress) {
  return new Promise((resolve, reject) => {
    const id = nextId++;
    pending.set(id, {resolve, reject, onProgress: onProgress || null});
    worker.postMessage({id, ...message}, transfer);
  });
}

// Runs many inputs, items [{file, name}], file as run takes bytes, each as run does with
// options.row: resolves to {exits, stdout}, exits their exit statuses in their order and stdout
// their standard outputs one after another, a line each: the input's row of `dpcheck --batch`
// (with options.json its line of JSON Lines); options as run takes them
// (lossless, normalForms, notation, json). In one message to the worker, which reads the files
// and runs them in turn, so that a file costs the page no message of its own; options.onProgress
// is told {files} as they are done.
function rows(items, options) {
  const onProgress = options && typeof options.onProgress === 'function' ? options.onProgress : null;
  const opts = {...dpcheckOptionsOf(options, ['lossless', 'json', 'normalForms', 'notation']), row: true};
  const inputs = [], transfer = [];
  for (const item of items) {
    const {input, transfer: own} = toInput(item.file);
    inputs.push({input, name: String(item.name)});
    transfer.push(...own);
  }
  return send({kind: 'rows', input: inputs, options: opts}, transfer, onProgress);
}

// Resolves to the header line of `dpcheck --batch`'s table with options lossless and normalForms,
// which runs with options.row give the rows of.
function header(options) {
  return send({kind: 'header', options: dpcheckOptionsOf(options, ['lossless', 'normalForms'])}, []);
}

// Draws an exercise as `dpcheck --exercise` does, options {seed, attributes, subschemas,
// dependencies, want}; resolves to {draw, exercise, key, stderr} (see run.js).
function exercise(options) {
  const opts = {
    seed: String(options.seed),
    attributes: options.attributes == null ? 6 : options.attributes,
    subschemas: options.subschemas == null ? 3 : options.subschemas,
    dependencies: options.dependencies == null ? 5 : options.dependencies,
    want: options.want ? String(options.want) : '',
  };
  return send({kind: 'exercise', options: opts}, []);
}

// Grades answers as `dpcheck --grade` does (see run.js's dpcheckGrade): items {answers: [{file,
// name}], exercise and points each {file, name} or null}, each file as run takes bytes; options
// {batch, json, notation, grades}. Resolves to {exit, stdout, stderr, files}, files [{name, bytes}]
// what the console tool's --reports folder would get.
function grade(items, options) {
  const transfer = [];
  const take = item => {
    if (!item) return null;
    const {input, transfer: own} = toInput(item.file);
    transfer.push(...own);
    return {input, name: String(item.name)};
  };
  const input = {answers: items.answers.map(take), exercise: take(items.exercise), points: take(items.points)};
  const opts = {batch: !!(options && options.batch), json: !!(options && options.json), notation: options && options.notation === 'textbook' ? 'textbook' : 'dpcheck',
    grades: options && options.grades ? String(options.grades) : ''};
  return send({kind: 'grade', input, options: opts}, transfer);
}

// Stops every run in progress or waiting; their promises reject with an AbortError.
function cancel() {
  const error = new Error('the run was cancelled');
  error.name = 'AbortError';
  restart(error);
}

startWorker();
// The most bytes of JSON Lines the page builds for a batch's download (1 GiB): a browser holds a
// Blob of parts, not a string, but not without end. A script may lower it.
const limits = {jsonLinesBytes: 1024 * 1024 * 1024};

window.dpcheck = {run, rows, header, exercise, grade, cancel, limits, ready: () => ready};
