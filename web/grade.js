// The Grade part of the page: an answer pasted, or answer files opened or dropped (one, several,
// or a folder), graded against the input above or against the exercise each names, each claim's
// verdict and reason drawn from the grading's JSON documents, and the downloads of the console
// tool's bytes: the grading or the class's table, each student's feedback, and the graders'
// files. Uses window.dpcheck.grade (api.js); from view.js $, reveal and utf8; from form.js
// download, inputBlob, messageName, byteOrder, markDrops and droppedItems.

// The answer files opened, each {name, file}; none: the text box is the answer.
let answerFiles = [];
// What the last grading graded, to make its downloads from: {items, options}.
let lastGrading = null;

// The answers to grade, as window.dpcheck.grade takes them.
function gradeItems() {
  const answers = answerFiles.length ? answerFiles : [{name: 'answer.txt', file: new TextEncoder().encode($('answer-text').value)}];
  const exercise = $('grade-with-input').checked ? {name: messageName(), file: inputBlob()} : null;
  return {answers, exercise, points: null};
}

// A row of cells in a table body.
function gradeRow(body, cells) {
  const tr = document.createElement('tr');
  for (const cell of cells) {
    const td = document.createElement('td');
    td.textContent = cell;
    tr.append(td);
  }
  body.append(tr);
}

// Shows the gradings docs, one a student: a claim a row for one answer file, a student a row for
// a class.
function showGrading(docs) {
  const one = docs.length === 1;
  reveal('grade-claims-part', one);
  reveal('grade-class-part', !one);
  const body = $(one ? 'grade-claims' : 'grade-class').querySelector('tbody');
  body.textContent = '';
  if (one) {
    const doc = docs[0];
    $('grade-score').textContent = doc.gradable ? `Score: ${doc.score} of ${doc.maximum}.` : `Not graded: ${doc.error}`;
    for (const c of doc.gradable ? doc.claims : [])
      gradeRow(body, [c.line ? String(c.line) : '', c.claim, c.verdict, c.reason, c.scored ? `${c.points} of ${c.maximum}` : 'not scored']);
    return;
  }
  const graded = docs.filter(d => d.gradable).length;
  $('grade-score').textContent = `${docs.length} answer files, ${graded === docs.length ? 'all graded' : `${docs.length - graded} of them not graded`}.`;
  for (const d of docs) gradeRow(body, [d.student, d.gradable ? String(d.score) : '', d.gradable ? String(d.maximum) : '', d.gradable ? '' : d.error]);
}

async function gradeAnswers() {
  const items = gradeItems();
  const options = {batch: items.answers.length > 1, notation: $('notation').value};
  $('grade-status').textContent = 'Grading…';
  try {
    const done = await window.dpcheck.grade(items, {...options, json: true});
    lastGrading = {items, options};
    const docs = utf8.decode(done.stdout).split('\n').filter(line => line).map(line => JSON.parse(line));
    showGrading(docs);
    reveal('grade-result', true);
    const messages = utf8.decode(done.stderr);
    $('grade-status').textContent = messages ? messages.trim() : 'Graded, as dpcheck --grade grades.';
  } catch (error) {
    $('grade-status').textContent = 'The grading failed: ' + error.message;
  }
}

// Downloads what the console tool writes for the last grading with --grades=grades: the grading
// (a class's table), or each file of the folder whose name passes keep.
async function gradeDownload(grades, keep) {
  if (!lastGrading) return;
  const done = await window.dpcheck.grade(lastGrading.items, {...lastGrading.options, grades});
  if (!keep) {
    download(done.stdout, lastGrading.options.batch ? 'grades.tsv' : 'grading.txt');
    return;
  }
  for (const f of done.files.filter(f => keep(f.name))) download(f.bytes, f.name);
}

// Takes items, each {name, file}, as the answer files, in name order.
function takeAnswers(items) {
  answerFiles = items.sort(byteOrder);
  $('answer-note').textContent = answerFiles.length ? `${answerFiles.length} answer file${answerFiles.length > 1 ? 's' : ''}: ` +
    answerFiles.slice(0, 5).map(f => f.name).join(', ') + (answerFiles.length > 5 ? ', …' : '') : '';
}

// Binds drops on the answer's box: files or folders dropped there are answers, not the input.
function bindAnswerDrop() {
  const drop = $('answer-drop');
  markDrops(drop);
  drop.addEventListener('drop', async event => {
    event.preventDefault();
    event.stopPropagation();
    drop.classList.remove('over');
    const {items} = await droppedItems(event.dataTransfer);
    if (items.length) takeAnswers(items);
  });
}

function bindGrade() {
  bindAnswerDrop();
  $('answer-open').addEventListener('click', () => $('answer-files').click());
  $('answer-folder-open').addEventListener('click', () => $('answer-folder').click());
  const opened = input => {
    // A folder's files are named as the console tool names them: the folder, a slash, the file.
    takeAnswers([...input.files].map(file => ({name: file.webkitRelativePath || file.name, file})));
    input.value = '';
  };
  $('answer-files').addEventListener('change', () => opened($('answer-files')));
  $('answer-folder').addEventListener('change', () => opened($('answer-folder')));
  $('answer-text').addEventListener('input', () => {
    answerFiles = [];
    $('answer-note').textContent = '';
  });
  $('grade').addEventListener('click', gradeAnswers);
  $('download-grading').addEventListener('click', () => gradeDownload('', null));
  $('download-feedback').addEventListener('click', () => gradeDownload('', name => name.endsWith('.txt')));
  $('download-gradescope').addEventListener('click', () => gradeDownload('gradescope', name => name.endsWith('.json')));
  $('download-prairielearn').addEventListener('click', () => gradeDownload('prairielearn', name => name.endsWith('.json')));
  $('download-csv').addEventListener('click', () => gradeDownload('csv', name => name === 'grades.csv'));
}

bindGrade();
