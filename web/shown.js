// What the page shows of a run: the outputs decoded and cut, and the result's document trimmed to
// the parts the page draws, made in the worker so that the page's thread decodes and parses none
// of a long output. Shared by the worker and the Node tests; uses nothing of the other files.
'use strict';

// How much of a long text is put on the page, in characters; the downloads hold all of it.
const SHOWN_BYTES = 200000;
// How many entries of a long list are shown; the others are counted.
const SHOWN_LOST = 500;
// How many keys of one schema are listed.
const SHOWN_KEYS = 20;
// The largest tables drawn, in rows and in columns; larger ones are told in words.
const DRAWN_CELLS = 30;
// The most of an output decoded: a browser's string holds at most about 2^29 characters, and no
// more than SHOWN_BYTES of a text is ever put on the page.
const DECODED_BYTES = 64 * 1024 * 1024;
// The heading an explanation in a textbook's notation begins with, before the input as it was read.
const READ_HEADING = 'read in the textbook notation as, in the tool\'s own:\n';

const shownUtf8 = new TextDecoder('utf-8');
const shownLatin2 = new TextDecoder('iso-8859-2');

// The first DECODED_BYTES of bytes as UTF-8 text, cut between two characters.
function decodedPart(bytes) {
  if (bytes.length <= DECODED_BYTES) return shownUtf8.decode(bytes);
  let cut = DECODED_BYTES;
  for (let back = 0; back < 3 && (bytes[cut] & 0xc0) === 0x80; ++back) --cut;
  return shownUtf8.decode(bytes.subarray(0, cut));
}

// The part of text put on the page: whole lines, up to SHOWN_BYTES; a line longer than that is
// cut inside, between two characters.
function shownPart(text) {
  if (text.length <= SHOWN_BYTES) return text;
  const end = text.lastIndexOf('\n', SHOWN_BYTES - 1) + 1;
  if (end > 0) return text.slice(0, end);
  const cut = /[\ud800-\udbff]/.test(text[SHOWN_BYTES - 1]) ? SHOWN_BYTES - 1 : SHOWN_BYTES;
  return text.slice(0, cut);
}

// The first SHOWN_LOST entries of list, and how many it has.
function firstPart(list) {
  return {shown: list.slice(0, SHOWN_LOST), count: list.length};
}

// The document with no more in it than the page draws (see shownResult); null for null.
function shownDocument(doc) {
  if (!doc) return null;
  const out = {preserving: doc.preserving};
  const lost = firstPart(doc.dependencies.filter(d => !d.preserved));
  out.dependencies = lost.shown;
  out.lost_count = lost.count;
  out.dependency_count = doc.dependencies.length;
  out.subschema_count = doc.subschemas.length;
  out.attribute_count = doc.attributes.length;
  const small = doc.attributes.length <= DRAWN_CELLS;
  // The grid marks the attributes of every lost dependency, not only of those listed.
  if (small && doc.subschemas.length <= DRAWN_CELLS) {
    const marked = new Set();
    for (const d of doc.dependencies) if (!d.preserved) for (const x of [...d.left, ...d.right]) marked.add(x);
    out.lost_attributes = [...marked].sort((a, b) => a - b);
  }
  const withKeys = t => {
    const keys = t.keys.slice(0, SHOWN_KEYS);
    return {keys, key_count: t.keys.length, keys_complete: t.keys_complete, normal_form: t.normal_form,
      not_decided: t.not_decided, breaks: t.breaks};
  };
  const forms = 'normal_forms' in doc;
  out.subschemas = doc.subschemas.slice(0, SHOWN_LOST).map(t => ({
    number: t.number, attributes: t.attributes, ...(forms ? withKeys(t) : {}),
  }));
  if ('lossless' in doc) {
    out.lossless = doc.lossless;
    if (doc.chase) {
      const {rows, columns, shared} = doc.chase.tableau;
      const drawn = rows <= DRAWN_CELLS && columns <= DRAWN_CELLS;
      const steps = firstPart(doc.chase.steps);
      const leftOut = firstPart(doc.chase.left_out);
      const trimmed = firstPart(doc.chase.right_side_trimmed);
      out.chase = {
        complete_row: doc.chase.complete_row,
        left_out: leftOut.shown, left_out_count: leftOut.count,
        right_side_trimmed: trimmed.shown, right_side_trimmed_count: trimmed.count,
        steps: steps.shown, step_count: steps.count,
        tableau: {rows, columns, shared: drawn ? shared : []},
      };
    } else {
      out.chase = null;
    }
  }
  if (forms) {
    const leftOut = firstPart(doc.normal_forms.left_out);
    const trimmed = firstPart(doc.normal_forms.right_side_trimmed);
    out.normal_forms = {left_out: leftOut.shown, left_out_count: leftOut.count,
      right_side_trimmed: trimmed.shown, right_side_trimmed_count: trimmed.count};
    Object.assign(out, withKeys(doc));
    const cover = firstPart(doc.cover || []);
    out.cover = doc.cover ? cover.shown : null;
    out.cover_count = cover.count;
  }
  // The names of the attributes that what is kept names: all of them when the tables are drawn.
  const named = new Set();
  const name = list => { for (const x of list) named.add(x); };
  const nameSides = d => { if (d) { name(d.left); name(d.right); } };
  for (const d of out.dependencies) {
    nameSides(d);
    name(d.never_reached);
    name(d.z);
  }
  for (const t of out.subschemas) {
    name(t.attributes);
    for (const k of t.keys || []) name(k);
    nameSides(t.breaks);
    if (t.breaks && t.breaks.key) name(t.breaks.key);
  }
  if (out.chase) for (const step of out.chase.steps) for (const c of step.changes) named.add(c.attribute);
  if (forms) {
    for (const k of out.keys) name(k);
    nameSides(out.breaks);
    if (out.breaks && out.breaks.key) name(out.breaks.key);
    for (const d of out.cover || []) nameSides(d);
  }
  out.attributes = small ? doc.attributes : doc.attributes.filter(a => named.has(a.number));
  // A name in no subschema, with those of the kept dependencies that use it.
  const kept = new Set(out.dependencies.map(d => d.number));
  out.names_in_no_subschema = doc.names_in_no_subschema
    .map(n => ({name: n.name, dependencies: n.dependencies.filter(k => kept.has(k))}))
    .filter(n => n.dependencies.length > 0);
  return out;
}

// The result of a run as the page shows it, result the outputs as bytes ({exit, stdout, stderr,
// report, document}), explain whether the run explained: {exit, reportWritten, lost (whether the
// verdict is "not preserving"), stderr, reading, echo, explanation (each cut to what is shown),
// explanationLength, stdoutLength, cut (whether the echo or the explanation is shown in part),
// report (its start), doc (the document trimmed, or null)}.
function shownResult(result, explain) {
  let out = decodedPart(result.stdout);
  let doc = null;
  if (result.document) {
    try {
      doc = JSON.parse(shownUtf8.decode(result.document));
    } catch (e) {
      doc = null;
    }
  }
  // Read in a textbook's notation and explained, the output begins with the input as it was read:
  // a heading, a line for each subschema, an empty line, a line for each dependency, an empty line.
  let reading = '';
  if (explain && doc && out.startsWith(READ_HEADING)) {
    let end = READ_HEADING.length;
    for (let n = doc.subschemas.length + doc.dependencies.length + 2; n > 0 && end > 0; --n) end = out.indexOf('\n', end) + 1;
    reading = out.slice(READ_HEADING.length, end - 1);
    out = out.slice(end);
  }
  // The verdict is the document's; a run whose document did not fit in the page says it by its
  // report's last line.
  const report = result.report;
  const lost = doc ? !doc.preserving
    : !!report && /\nnem függőségőrző\n$/.test(shownLatin2.decode(report.subarray(Math.max(0, report.length - 32))));
  // The explanation follows the echo after an empty line; echo lines are never empty.
  const split = explain ? out.indexOf('\n\n') : -1;
  const echo = split < 0 ? out : out.slice(0, split + 1);
  const explanation = split < 0 ? '' : out.slice(split + 2);
  const echoShown = shownPart(echo);
  const explanationShown = shownPart(explanation);
  return {
    exit: result.exit,
    reportWritten: !!report,
    lost,
    stderr: shownPart(shownUtf8.decode(result.stderr)),
    reading: shownPart(reading.replace(/^  /gm, '')),
    echo: echoShown,
    explanation: explanationShown,
    explanationLength: explanation.length,
    stdoutLength: result.stdout.length,
    cut: echoShown.length < echo.length || explanationShown.length < explanation.length || result.stdout.length > DECODED_BYTES,
    report: report ? shownPart(shownLatin2.decode(report.subarray(0, SHOWN_BYTES + 1))) : '',
    doc: shownDocument(doc),
  };
}

if (typeof module !== 'undefined' && module.exports) {
  module.exports = {shownResult, shownDocument, shownPart, decodedPart, SHOWN_BYTES, SHOWN_LOST, SHOWN_KEYS, DRAWN_CELLS, DECODED_BYTES};
}
