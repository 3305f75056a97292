// The result on the page: the verdict, the messages, the lost dependencies, the explanation with
// them marked, the echo and the report, long texts shown in part. Uses nothing of api.js.

// How much of a long output is put on the page; the downloads hold all of it.
const SHOWN_BYTES = 200000;
const SHOWN_LOST = 500;

const $ = id => document.getElementById(id);
const reveal = (id, on) => { $(id).hidden = !on; };

// A lost dependency's heading in the explanation: its number, then its sides.
const lostHeadings = () => /^dependency (\d+): not preserved: (.*)$/gm;

const utf8 = new TextDecoder('utf-8');
const latin2 = new TextDecoder('iso-8859-2');

// The part of text put on the page: whole lines, up to SHOWN_BYTES.
function shownPart(text) {
  return text.length > SHOWN_BYTES ? text.slice(0, text.lastIndexOf('\n', SHOWN_BYTES) + 1) : text;
}

// Shows text in pre, cut at SHOWN_BYTES; returns whether it was cut.
function showText(pre, text) {
  pre.textContent = shownPart(text);
  return text.length > SHOWN_BYTES;
}

// Shows the explanation in part with each lost dependency's heading marked, an anchor to it;
// returns how much of it is shown.
function showExplanation(text) {
  const pre = $('explanation-text');
  pre.textContent = '';
  const shown = shownPart(text);
  const lost = lostHeadings();
  let from = 0;
  for (let m; (m = lost.exec(shown));) {
    pre.append(shown.slice(from, m.index));
    const mark = document.createElement('mark');
    mark.id = 'dependency-' + m[1];
    mark.textContent = m[0];
    pre.append(mark);
    from = m.index + m[0].length;
  }
  pre.append(shown.slice(from));
  return shown.length;
}

// The lost dependencies of the whole explanation, with what Z never reached.
function listLost(text, shownUpTo) {
  const list = $('lost-list');
  list.textContent = '';
  const lost = lostHeadings();
  let count = 0;
  for (let m; (m = lost.exec(text));) {
    if (++count > SHOWN_LOST) continue;
    const end = text.indexOf('\ndependency ', m.index + 1);
    const block = text.slice(m.index, end < 0 ? text.length : end);
    const missing = /^ {2}never reached: (.*)$/m.exec(block);
    const item = document.createElement('li');
    const label = `dependency ${m[1]}: ${m[2]}`;
    if (m.index < shownUpTo) {
      const a = document.createElement('a');
      a.href = '#dependency-' + m[1];
      a.textContent = label;
      item.append(a);
    } else {
      item.append(label);
    }
    if (missing) item.append(` — never reached: ${missing[1]}`);
    list.append(item);
  }
  if (count > SHOWN_LOST) {
    const item = document.createElement('li');
    item.textContent = `and ${(count - SHOWN_LOST).toLocaleString('en')} more: download the console output for all of them`;
    list.append(item);
  }
  return count;
}

function showResult(result, explain) {
  const out = utf8.decode(result.stdout);
  const err = utf8.decode(result.stderr);
  const verdict = $('verdict');
  verdict.className = 'verdict';
  if (result.exit === 0 && result.report) {
    const report = latin2.decode(result.report);
    const lost = /\nnem függőségőrző\n$/.test(report);
    verdict.classList.add(lost ? 'lost' : 'kept');
    verdict.textContent = lost ? 'Not preserving: nem függőségőrző' : 'Preserving: függőségőrző';
  } else {
    verdict.classList.add('failed');
    verdict.textContent = `The check could not complete (exit status ${result.exit})`;
  }
  reveal('verdict', true);
  $('stderr').textContent = err;
  reveal('messages', err.length > 0);

  // The explanation follows the echo after an empty line; echo lines are never empty.
  const split = explain ? out.indexOf('\n\n') : -1;
  const echo = split < 0 ? out : out.slice(0, split + 1);
  const explanation = split < 0 ? '' : out.slice(split + 2);
  let cut = showText($('echo-text'), echo);
  reveal('echo', echo.length > 0);
  if (explanation) {
    const shownUpTo = showExplanation(explanation);
    const explanationCut = shownUpTo < explanation.length;
    cut = cut || explanationCut;
    const count = listLost(explanation, shownUpTo);
    reveal('lost', count > 0);
    $('explanation-note').textContent = explanationCut
      ? `The explanation is ${explanation.length.toLocaleString('en')} characters long; the first ` +
        `${shownUpTo.toLocaleString('en')} are shown. Download the console output for all of it.`
      : '';
  } else {
    reveal('lost', false);
  }
  reveal('explanation', explanation.length > 0);
  if (result.report) showText($('report-text'), latin2.decode(result.report));
  reveal('report', !!result.report);
  $('download-report').disabled = !result.report;
  reveal('downloads', true);
  return cut;
}
