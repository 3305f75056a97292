// What the page shows of a run: the outputs decoded and cut, and the page's document parsed, made
// in the worker so that the page's thread decodes and parses none of a long output. Shared by the
// worker and the Node tests; uses nothing of the other files.
'use strict';

// How much of a long text is put on the page, in characters; the downloads hold all of it. Laying
// out a text takes the page's thread about 2 ms for each 1,000 characters, so that more of it
// would keep the page busy past 200 ms at a time.
const SHOWN_BYTES = 50000;
// The most of a text decoded to show SHOWN_BYTES characters of it: UTF-8 takes at most 4 bytes a
// character.
const DECODED_BYTES = 4 * SHOWN_BYTES;

const shownUtf8 = new TextDecoder('utf-8');
const shownLatin2 = new TextDecoder('iso-8859-2');
const LF = 10;

// The part of bytes put on the page, decoded: whole lines up to SHOWN_BYTES characters; a line
// longer than that is cut inside, between two characters. Only the first DECODED_BYTES are read.
// Returns {text, whole}, whole when the text is all of bytes.
function shownText(bytes, decoder = shownUtf8) {
  let end = Math.min(bytes.length, DECODED_BYTES);
  // A character's bytes are not split: at most 3 continuation bytes back.
  if (decoder === shownUtf8 && end < bytes.length) for (let back = 0; back < 3 && (bytes[end] & 0xc0) === 0x80; ++back) --end;
  const text = decoder.decode(bytes.subarray(0, end));
  if (text.length <= SHOWN_BYTES && end === bytes.length) return {text, whole: true};
  const lineEnd = text.lastIndexOf('\n', SHOWN_BYTES - 1) + 1;
  if (lineEnd > 0) return {text: text.slice(0, lineEnd), whole: false};
  const cut = /[\ud800-\udbff]/.test(text[SHOWN_BYTES - 1]) ? SHOWN_BYTES - 1 : SHOWN_BYTES;
  return {text: text.slice(0, cut), whole: false};
}

// The text of shownText.
const shownPart = (bytes, decoder) => shownText(bytes, decoder).text;

// Where in text, the first part of the explanation's bytes as shownText decoded it (which begin at
// byte start of the output), the lost dependencies' headings of doc lie: [{number, from, to}] in
// the text's characters, each from the heading's place that doc gives to its line's end. Each part
// between two headings is decoded once.
function shownMarks(doc, bytes, start, text) {
  const marks = [];
  let at = 0, chars = 0;
  for (const d of doc ? doc.dependencies : []) {
    const from = d.explanation_at - start;
    if (!(from >= at)) continue;
    chars += shownUtf8.decode(bytes.subarray(at, from)).length;
    at = from;
    if (chars >= text.length) break;
    const end = text.indexOf('\n', chars);
    marks.push({number: d.number, from: chars, to: end < 0 ? text.length : end});
  }
  return marks;
}

// The result of a run as the page shows it, result the outputs as bytes ({exit, stdout, stderr,
// report, document}, document the page's, see lapdok_keszit), explain whether the run
// explained: {exit, reportWritten, lost (whether the verdict is "not preserving"), stderr,
// reading, echo, explanation, sections (the lossless join's and the normal forms' lines of a run
// not explained) (each cut to what is shown, decoded from no more of the output than
// that), marks (where the lost dependencies' headings lie in the explanation shown, see shownMarks),
// explanationBytes, stdoutLength, cut (whether the echo or the explanation is shown in part), report
// (its start), file (a decomposition's file, its start), doc (the page's document parsed, or null)}. Only the texts shown
// are decoded, so that a long output costs the page no more than its first part.
function shownResult(result, explain) {
  const out = result.stdout;
  let doc = null;
  if (result.document) {
    try {
      doc = JSON.parse(shownUtf8.decode(result.document));
    } catch (e) {
      doc = null;
    }
  }
  // The page's document says where the input as read in a textbook's notation ends (a heading,
  // the lines, an empty line), and where the echo ends; an explanation, or the lossless join's
  // and the normal forms' lines, follow the echo. Without the document, all is the echo.
  const readingEnd = doc ? doc.reading_end : 0;
  const echoEnd = doc ? doc.echo_end : out.length;
  let reading = '';
  if (readingEnd > 0) {
    const section = out.subarray(0, readingEnd - 1);
    reading = shownPart(section.subarray(section.indexOf(LF) + 1));
  }
  // The verdict is the engine's; a result from elsewhere, the console tool's, has it in its
  // document or, when it has none, as its report's last line.
  const report = result.report;
  const lost = typeof result.preserving === 'boolean' ? !result.preserving : doc ? !doc.preserving
    : !!report && /\nnem függőségőrző\n$/.test(shownLatin2.decode(report.subarray(Math.max(0, report.length - 32))));
  const echo = out.subarray(readingEnd, echoEnd);
  const after = out.subarray(echoEnd);
  // Explained, an empty line comes first.
  const explanation = explain ? after.subarray(after[0] === LF ? 1 : 0) : out.subarray(out.length);
  const explanationStart = out.length - explanation.length;
  const sections = explain ? out.subarray(out.length) : after;
  const echoShown = shownText(echo);
  const explanationShown = shownText(explanation);
  const sectionsShown = shownText(sections);
  return {
    exit: result.exit,
    reportWritten: !!report,
    lost,
    stderr: shownPart(result.stderr),
    reading: reading.replace(/^  /gm, ''),
    echo: echoShown.text,
    explanation: explanationShown.text,
    marks: shownMarks(doc, explanation, explanationStart, explanationShown.text),
    sections: sectionsShown.text,
    explanationBytes: explanation.length,
    stdoutLength: out.length,
    cut: !echoShown.whole || !explanationShown.whole || !sectionsShown.whole,
    report: report ? shownPart(report, shownLatin2) : '',
    // A decomposition's file is an input, in UTF-8 as the names are.
    file: report && doc && doc.decomposition ? shownPart(report) : '',
    doc,
  };
}

if (typeof module !== 'undefined' && module.exports) {
  module.exports = {shownResult, shownPart, SHOWN_BYTES, DECODED_BYTES};
}
