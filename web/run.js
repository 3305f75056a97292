// One run of the engine module: the input's bytes in, the console tool's outputs out, as bytes.
// Shared by the page's worker and the Node tests.
'use strict';

// Runs `dpcheck [--explain] NAME report.txt` on bytes (a Uint8Array) in engine, an instantiated
// dpcheckEngine module. Returns {exit, stdout, stderr, report}: the outputs are Uint8Arrays of
// their own, report is null when no report is written.
function dpcheckRun(engine, bytes, options) {
  const explain = !!(options && options.explain);
  const name = options && typeof options.name === 'string' ? options.name : 'input.txt';
  const nameSize = engine.lengthBytesUTF8(name) + 1;
  const input = engine._malloc(Math.max(bytes.length, 1));
  const namePtr = engine._malloc(nameSize);
  if (!input || !namePtr) {
    engine._free(input);
    engine._free(namePtr);
    throw new Error('out of memory: the input does not fit in the page');
  }
  engine.HEAPU8.set(bytes, input);
  engine.stringToUTF8(name, namePtr, nameSize);
  let exit;
  try {
    exit = engine._belepes_fut(input, bytes.length, namePtr, explain ? 1 : 0);
  } finally {
    engine._free(input);
    engine._free(namePtr);
  }
  const output = which => {
    const size = engine._belepes_hossz(which);
    if (size < 0) return null;
    const start = engine._belepes_kimenet(which);
    return engine.HEAPU8.slice(start, start + size);
  };
  return {exit, stdout: output(0), stderr: output(1), report: output(2)};
}

if (typeof module !== 'undefined' && module.exports) module.exports = {dpcheckRun};
