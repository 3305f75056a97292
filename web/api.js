// window.dpcheck: the check run in a worker that holds the engine, for the page and for scripts.
// The first of the page's scripts, which share one scope: this one, view.js, then form.js.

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
        if (run.onProgress) run.onProgress({lines: message.lines, bytes: message.bytes});
        return;
      }
      pending.delete(message.id);
      if (message.type === 'done') {
        run.resolve(message.result);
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

function toBytes(bytes) {
  if (bytes instanceof Uint8Array) return bytes;
  if (bytes instanceof ArrayBuffer) return new Uint8Array(bytes);
  if (ArrayBuffer.isView(bytes)) return new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  throw new TypeError('dpcheck.run: bytes must be a Uint8Array');
}

// Runs the check on bytes, as `dpcheck [--explain] [--lossless] [--normal-forms] [--json] NAME
// report.txt` would (options explain, lossless, normalForms, json);
// resolves to {exit, stdout, stderr, report, document} as bytes, report null when none is written,
// document the result as JSON (see dpcheck.schema.json), null when the run did not complete.
// options.onProgress, when given, is told {lines, bytes} of output every few thousand lines.
function run(bytes, options) {
  const onProgress = options && typeof options.onProgress === 'function' ? options.onProgress : null;
  const input = toBytes(bytes).slice();
  const opts = {
    explain: !!(options && options.explain),
    lossless: !!(options && options.lossless),
    json: !!(options && options.json),
    normalForms: !!(options && options.normalForms),
    name: options && options.name != null ? String(options.name) : 'input.txt',
  };
  // Sent at once: the worker takes runs in order once its engine is ready, and a cancel
  // before then rejects this one too.
  return new Promise((resolve, reject) => {
    const id = nextId++;
    pending.set(id, {resolve, reject, onProgress});
    worker.postMessage({id, bytes: input, options: opts}, [input.buffer]);
  });
}

// Stops every run in progress or waiting; their promises reject with an AbortError.
function cancel() {
  const error = new Error('the run was cancelled');
  error.name = 'AbortError';
  restart(error);
}

startWorker();
window.dpcheck = {run, cancel, ready: () => ready};
