// The page's worker: holds the engine and runs it on each input the page sends, off the page's
// thread. Loaded after the engine (dpcheckEngine) and run.js, in one script.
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

self.onmessage = async event => {
  const {id, bytes, options} = event.data;
  const engine = await engineReady;
  progressId = id;
  let reply;
  try {
    const result = dpcheckRun(engine, bytes, options);
    const transfer = [result.stdout.buffer, result.stderr.buffer];
    if (result.report) transfer.push(result.report.buffer);
    if (result.document) transfer.push(result.document.buffer);
    reply = [{type: 'done', id, result}, transfer];
  } catch (error) {
    reply = [{type: 'error', id, message: String(error && error.message || error)}, []];
  }
  progressId = 0;
  self.postMessage(reply[0], reply[1]);
};
