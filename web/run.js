// One run of the engine module: the input's bytes in, the console tool's outputs out, as bytes.
// Shared by the page's worker and the Node tests. Takes dpcheckOptionText from options.js.
'use strict';

// In Node the options' table is a module of its own; in the worker, a script before this one.
if (typeof module !== 'undefined' && module.exports && typeof dpcheckOptionText === 'undefined') Object.assign(globalThis, require('./options.js'));

// Returns why name cannot be a file name as the console tool takes it, or '' when it can: a NUL
// ends a name on the command line, and a lone surrogate is no text that UTF-8 can carry.
function dpcheckNameFault(name) {
  if (name.includes('\0')) return 'a name cannot hold a NUL character, as no file name can';
  if (/[\ud800-\udbff](?![\udc00-\udfff])|(?:^|[^\ud800-\udbff])[\udc00-\udfff]/.test(name))
    return 'a name cannot hold a lone surrogate, which is no text';
  return '';
}

// Calls use with the engine's copies of texts, NUL-ended UTF-8 in its memory, and lets them go
// after; what says what cannot be done when they do not fit.
function withTexts(engine, texts, what, use) {
  const pointers = [];
  try {
    for (const text of texts) {
      const size = engine.lengthBytesUTF8(text) + 1;
      const p = engine._malloc(size) >>> 0;
      if (!p) throw new Error('out of memory: the page cannot ' + what);
      engine.stringToUTF8(text, p, size);
      pointers.push(p);
    }
    return use(...pointers);
  } finally {
    for (const p of pointers) engine._free(p);
  }
}

// Runs `dpcheck [--explain] [--lossless] [--normal-forms] [--json] [--notation=textbook] NAME report.txt`
// on bytes (a Uint8Array) in engine, an instantiated dpcheckEngine module; with options.row, NAME's
// row of `dpcheck --batch` in place of the echo (with options.json, its line of JSON Lines).
// Returns {exit, stdout, stderr, report, document, preserving}: the outputs are Uint8Arrays of their
// own, report is null when no report is written; preserving is the verdict, null when the
// dependencies were not tested; document is the result as the JSON document that --json writes
// (with --lossless and --normal-forms, theirs too), or with options.page what the page draws of it
// (see shown.js), null when the run did not complete or the page could not hold it. With
// options.outputs, a list of those names, only those are copied out of the engine; the others are null.
function dpcheckRun(engine, bytes, options) {
  const name = options && typeof options.name === 'string' ? options.name : 'input.txt';
  const fault = dpcheckNameFault(name);
  if (fault) throw Object.assign(new TypeError('dpcheck.run: ' + fault), {refused: true});
  // Where the input goes, once the last run's outputs are let go; none when it does not fit,
  // which the run then says as the tool would. Addresses past 2 GiB come back negative.
  const input = engine._belepes_bemenet(bytes.length) >>> 0;
  if (input) engine.HEAPU8.set(bytes, input);
  const exit = withTexts(engine, [name, dpcheckOptionText(options)], 'take another run', (namePtr, optionsPtr) => engine._belepes_fut(namePtr, optionsPtr));
  const wanted = options && Array.isArray(options.outputs) ? options.outputs : null;
  const output = (which, key) => {
    if (wanted && !wanted.includes(key)) return null;
    const size = engine._belepes_hossz(which);
    if (size < 0) return null;
    const start = engine._belepes_kimenet(which) >>> 0;
    return engine.HEAPU8.slice(start, start + size);
  };
  const verdict = engine._belepes_verdikt();
  return {exit, stdout: output(0, 'stdout'), stderr: output(1, 'stderr'), report: output(2, 'report'), document: output(3, 'document'),
    preserving: verdict < 0 ? null : verdict === 1};
}

// The header line of the table that rows of `dpcheck --batch` with options (lossless,
// normalForms) go under.
function dpcheckHeader(engine, options) {
  return withTexts(engine, [dpcheckOptionText(options)], 'make a header', p => engine.UTF8ToString(engine._belepes_fejlec(p)));
}

// Draws the exercise that `dpcheck --exercise --seed SEED --attributes K --subschemas M
// --dependencies D [--want WANT] OUT` writes, options {seed (a decimal text), attributes,
// subschemas, dependencies, want (a text, as --want takes it)}. Returns {draw, exercise, key,
// stderr}: exercise OUT's bytes and key the answer key, both null unless draw > 0; draw 0 when no
// draw had what want asks for, -1 when the options are wrong (stderr says why).
function dpcheckExercise(engine, options) {
  const draw = withTexts(engine, [String(options.seed), String(options.want || '')], 'draw an exercise', (seed, want) =>
    engine._belepes_feladat(seed, options.attributes | 0, options.subschemas | 0, options.dependencies | 0, want));
  const output = which => {
    const size = engine._belepes_hossz(which);
    if (size < 0) return null;
    const start = engine._belepes_kimenet(which) >>> 0;
    return engine.HEAPU8.slice(start, start + size);
  };
  const made = draw > 0;
  return {draw, exercise: made ? output(2) : null, key: made ? output(0) : null, stderr: output(1)};
}

// Grades as `dpcheck --grade ANSWERS [--batch] [--json] [--notation=textbook] [--points POINTS]
// --reports DIR [--grades=FORMAT] [EXERCISE]` does: files {answers: [{name, bytes}], exercise and
// points each {name, bytes} or null}, options {batch, json, notation, grades: '', 'gradescope',
// 'prairielearn' or 'csv'}; the answers are taken in name order. Returns {exit, stdout, stderr,
// files}: files [{name, bytes}], what DIR would get (each student's feedback, the grader's files).
function dpcheckGrade(engine, files, options) {
  engine._belepes_pontoz_tesz(0, 3, 0);
  const put = (file, kind) => {
    const fault = dpcheckNameFault(file.name);
    if (fault) throw Object.assign(new TypeError('dpcheck.grade: ' + fault), {refused: true});
    withTexts(engine, [file.name], 'take a file', name => {
      const at = engine._belepes_pontoz_tesz(name, kind, file.bytes.length) >>> 0;
      if (!at) throw new Error('out of memory: the page cannot hold ' + file.name);
      engine.HEAPU8.set(file.bytes, at);
    });
  };
  for (const answer of files.answers) put(answer, 0);
  if (files.exercise) put(files.exercise, 1);
  if (files.points) put(files.points, 2);
  let text = 'grade=answers\n';
  if (options.batch) text += 'batch\n';
  if (options.json) text += 'json\n';
  if (options.notation === 'textbook') text += 'notation=textbook\n';
  // The engine takes the points file by what was handed in, not by this name.
  if (files.points) text += 'points=points.txt\n';
  if (['gradescope', 'prairielearn', 'csv'].includes(options.grades)) text += `grades=${options.grades}\n`;
  const exit = withTexts(engine, [text], 'grade', p => engine._belepes_pontoz(p));
  const output = which => {
    const start = engine._belepes_kimenet(which) >>> 0;
    return engine.HEAPU8.slice(start, start + engine._belepes_hossz(which));
  };
  const written = [];
  for (let i = 0, n = engine._belepes_pontoz_db(); i < n; ++i)
    written.push({name: engine.UTF8ToString(engine._belepes_pontoz_nev(i)), bytes: output(10 + i)});
  engine._belepes_pontoz_tesz(0, 3, 0);
  return {exit, stdout: output(0), stderr: output(1), files: written};
}

if (typeof module !== 'undefined' && module.exports) module.exports = {dpcheckRun, dpcheckHeader, dpcheckExercise, dpcheckGrade, dpcheckNameFault};
