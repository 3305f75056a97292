// The page's worker: holds the engine and runs it on each input the page sends, off the page's
// thread, reading a file's bytes itself and, for the page, cutting what it shows. Loaded after
// the engine (dpcheckEngine), run.js and shown.js (shownResult), in one script.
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

// The result of one message: a run on bytes or on a Blob's bytes, a header line or an exercise.
async function answer(kind, input, options) {
  const engine = await engineReady;
  if (kind === 'exercise') return dpcheckExercise(engine, options);
  if (kind === 'header') return dpcheckHeader(engine, options);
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
      const result = await answer(kind, input, options);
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
  });
};
