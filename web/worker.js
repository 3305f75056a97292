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
  const {id, kind, bytes, options} = event.data;
  const engine = await engineReady;
  progressId = id;
  let reply;
  try {
    let result;
    if (kind === 'exercise') result = dpcheckExercise(engine, options);
    else if (kind === 'header') result = dpcheckHeader(engine, options);
    else result = dpcheckRun(engine, bytes, options);
    const transfer = [];
    for (const key of ['stdout', 'stderr', 'report', 'document', 'exercise', 'key'])
      if (result && result[key] instanceof Uint8Array) transfer.push(result[key].buffer);
    reply = [{type: 'done', id, result}, transfer];
  } catch (error) {
    const type = error && error.refused ? 'refused' : 'error';
    reply = [{type, id, message: String(error && error.message || error)}, []];
  }
  progressId = 0;
  self.postMessage(reply[0], reply[1]);
};
