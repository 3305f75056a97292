// One run of the engine module: the input's bytes in, the console tool's outputs out, as bytes.
// Shared by the page's worker and the Node tests.
'use strict';

// Runs `dpcheck [--explain] [--lossless] [--normal-forms] [--json] NAME report.txt` on bytes (a Uint8Array) in
// engine, an instantiated dpcheckEngine module. Returns {exit, stdout, stderr, report, document}:
// the outputs are Uint8Arrays of their own, report is null when no report is written; document is
// the result as the JSON document that --json writes (with --lossless and --normal-forms, theirs too),
// null when the run did not complete or the page could not hold it.
function dpcheckRun(engine, bytes, options) {
  const flags = (options && options.explain ? 1 : 0) | (options && options.lossless ? 2 : 0) |
    (options && options.json ? 4 : 0) | (options && options.normalForms ? 8 : 0);
  const name = options && typeof options.name === 'string' ? options.name : 'input.txt';
  // Where the input goes, once the last run's outputs are let go; none when it does not fit,
  // which the run then says as the tool would. Addresses past 2 GiB come back negative.
  const input = engine._belepes_bemenet(bytes.length) >>> 0;
  if (input) engine.HEAPU8.set(bytes, input);
  const nameSize = engine.lengthBytesUTF8(name) + 1;
  const namePtr = engine._malloc(nameSize) >>> 0;
  if (!namePtr) throw new Error('out of memory: the page cannot take another run');
  let exit;
  try {
    engine.stringToUTF8(name, namePtr, nameSize);
    exit = engine._belepes_fut(namePtr, flags);
  } finally {
    engine._free(namePtr);
  }
  const output = which => {
    const size = engine._belepes_hossz(which);
    if (size < 0) return null;
    const start = engine._belepes_kimenet(which) >>> 0;
    return engine.HEAPU8.slice(start, start + size);
  };
  return {exit, stdout: output(0), stderr: output(1), report: output(2), document: output(3)};
}

if (typeof module !== 'undefined' && module.exports) module.exports = {dpcheckRun};
