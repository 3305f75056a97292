// The result on the page: the verdict, the messages, the lost dependencies, the decomposition, the
// lossless join's tableau, the keys and normal forms, the proofs, the examples of lost dependencies (all drawn
// from the result's document as the worker trimmed it), the explanation with the lost dependencies
// marked, the echo and the report, each as the worker cut it. The page's document says what is
// small enough to draw: a table is drawn where it holds the table's parts. Uses nothing of api.js;
// takes HIDDEN_RANGES, the console tool's list of the characters a name shows as bytes, which the
// page's build puts before the scripts.

const $ = id => document.getElementById(id);
const reveal = (id, on) => { $(id).hidden = !on; };

// For the short texts the page decodes itself: an exercise, its key, a row of the batch table.
const utf8 = new TextDecoder('utf-8');
const latin2 = new TextDecoder('iso-8859-2');

// A name as the tool's messages show it: each byte of a character that cannot be seen or that
// moves the text (a control, DEL, a bidirectional control, another invisible format character) and
// of a lone surrogate as \xHH.
function shownName(name) {
  const hidden = c => HIDDEN_RANGES.some(([first, last]) => c >= first && c <= last) || (c >= 0xd800 && c <= 0xdfff);
  let out = '';
  for (const ch of String(name)) {
    const c = ch.codePointAt(0);
    if (!hidden(c)) {
      out += ch;
    } else if (c >= 0xd800 && c <= 0xdfff) {
      // A lone surrogate: what UTF-8 would make of it, U+FFFD, is not the name.
      out += '\\x' + c.toString(16).toUpperCase();
    } else {
      for (const b of new TextEncoder().encode(ch)) out += '\\x' + b.toString(16).toUpperCase().padStart(2, '0');
    }
  }
  return out;
}

// Shows text, the part of the explanation the worker cut, with each lost dependency's heading
// marked where marks (the worker's, from the document) say, an anchor to it.
function showExplanation(text, marks) {
  const pre = $('explanation-text');
  pre.textContent = '';
  let from = 0;
  for (const m of marks) {
    pre.append(text.slice(from, m.from));
    const mark = document.createElement('mark');
    mark.id = 'dependency-' + m.number;
    mark.textContent = text.slice(m.from, m.to);
    pre.append(mark);
    from = m.to;
  }
  pre.append(text.slice(from));
}

// The names of attributes by number, from the document, which has them as the explanation writes
// them: quoted where they must be, with \xHH for a byte that is no text or shows none.
function namer(doc) {
  const names = new Map(doc.attributes.map(a => [a.number, a.name]));
  return number => names.get(number);
}
const set = (list, name) => '{' + list.map(x => name(x)).join(', ') + '}';

// The lost dependencies, from the document, with what Z never reached; each links to its place
// in the explanation when that is shown.
function listLost(doc) {
  const list = $('lost-list');
  list.textContent = '';
  for (const d of doc.dependencies) {
    const item = document.createElement('li');
    const label = `dependency ${d.number}: ${d.text}`;
    if (document.getElementById('dependency-' + d.number)) {
      const a = document.createElement('a');
      a.href = '#dependency-' + d.number;
      a.textContent = label;
      // The address bar keeps the share link: the explanation is scrolled to, not navigated to.
      a.addEventListener('click', event => {
        event.preventDefault();
        const target = document.getElementById('dependency-' + d.number);
        target.tabIndex = -1;
        target.scrollIntoView({block: 'center'});
        target.focus({preventScroll: true});
      });
      item.append(a);
    } else {
      item.append(label);
    }
    item.append(` — never reached: ${d.never_reached}`);
    list.append(item);
  }
  if (doc.lost_count > doc.dependencies.length) {
    const item = document.createElement('li');
    item.textContent = `and ${(doc.lost_count - doc.dependencies.length).toLocaleString('en')} more: download the console output for all of them`;
    list.append(item);
  }
  return doc.lost_count;
}

// A table of cells: head, the column headings; rows, each [label, ...cells], a cell a string or
// {text, className}; headClass(j) the class of heading j, if any.
function cellTable(head, rows, headClass) {
  const table = document.createElement('table');
  table.className = 'cells';
  const top = table.createTHead().insertRow();
  for (const [j, text] of ['', ...head].entries()) {
    const th = document.createElement('th');
    th.textContent = text;
    const extra = j > 0 && headClass ? headClass(j - 1) : '';
    if (extra) th.className = extra;
    top.append(th);
  }
  const body = table.createTBody();
  for (const [label, ...cells] of rows) {
    const tr = body.insertRow();
    const th = document.createElement('th');
    th.textContent = label;
    tr.append(th);
    for (const cell of cells) {
      const td = tr.insertCell();
      td.textContent = typeof cell === 'string' ? cell : cell.text;
      if (typeof cell !== 'string' && cell.className) td.className = cell.className;
      // Not by its colour alone: a screen reader hears it too.
      if (td.classList.contains('changed')) td.setAttribute('aria-label', `${td.textContent}, changed by the chase`);
    }
  }
  return table;
}

// The decomposition as a grid, subschemas by attributes, the lost dependencies' attributes marked.
function showGrid(doc) {
  const grid = $('grid');
  grid.textContent = '';
  const small = doc.attribute_count > 0 && !!doc.lost_attributes;
  reveal('grid-part', small);
  if (!small) return;
  const lostAttrs = new Set(doc.lost_attributes);
  const rows = doc.subschemas.map(s => {
    const holds = new Set(s.attributes);
    return [String(s.number), ...doc.attributes.map(a => holds.has(a.number) ? {text: '●', className: 'a'} : '')];
  });
  const table = cellTable(doc.attributes.map(a => a.name), rows, j => lostAttrs.has(j + 1) ? 'lost-attr' : '');
  table.createCaption().textContent = 'Subschemas by attributes';
  grid.append(table);
}

// The notes on the dependencies left out of a test and those whose right side lost names: the
// first numbers of each, and how many more.
function trimNotes(part) {
  const list = (shown, count) => shown.join(', ') + (count > shown.length ? ` and ${(count - shown.length).toLocaleString('en')} more` : '');
  const notes = [];
  if (part.left_out_count) notes.push(`Left out, a name of their left side in no subschema: ${list(part.left_out, part.left_out_count)}.`);
  if (part.right_side_trimmed_count) {
    notes.push(`Names in no subschema dropped from the right side of ${list(part.right_side_trimmed, part.right_side_trimmed_count)}.`);
  }
  return notes;
}

// A tableau as a table: symbol(r, c) the symbol of row r's cell in column c, both from 1.
function tableauTable(doc, symbol, caption) {
  const holds = doc.subschemas.map(s => new Set(s.attributes));
  const {rows, columns} = doc.chase.tableau;
  const body = Array.from({length: rows}, (_, i) => [String(i + 1), ...Array.from({length: columns}, (_, j) => {
    const text = symbol(i + 1, j + 1);
    const start = holds[i].has(j + 1) ? 'a' : 'b' + (i + 1);
    return {text, className: [text === 'a' ? 'a' : '', text !== start ? 'changed' : ''].join(' ').trim()};
  })]);
  const table = cellTable(doc.attributes.map(a => a.name), body);
  table.createCaption().textContent = caption;
  return table;
}

// The lossless join: the verdict; while the tableau is small enough to draw, the tableau at the
// start, the steps as the explanation writes them, and the end tableau with its a cells and the
// cells the steps changed marked.
function showJoin(doc) {
  const on = doc && 'lossless' in doc;
  reveal('join', on);
  if (!on) return;
  const tableau = $('tableau');
  const steps = $('chase-steps');
  tableau.textContent = '';
  steps.textContent = '';
  $('join-verdict').textContent = doc.lossless === null ? 'No subschemas: there is no join to test.'
    : doc.lossless ? `Lossless: row ${doc.chase.complete_row} of the tableau ends all a.`
      : 'Lossy: no row of the tableau ends all a; the end tableau, read as a relation, is a counterexample.';
  if (!doc.chase) {
    $('join-note').textContent = '';
    reveal('chase-steps', false);
    return;
  }
  const {rows, columns, shared} = doc.chase.tableau;
  const notes = [];
  notes.push(...trimNotes(doc.chase));
  if (shared) {
    const end = Array.from({length: rows}, (_, r) => Array.from({length: columns}, () => 'b' + (r + 1)));
    for (const c of shared) for (const r of c.rows) end[r - 1][c.attribute - 1] = c.symbol;
    const holds = doc.subschemas.map(s => new Set(s.attributes));
    for (const [symbol, caption] of [
      [(r, c) => holds[r - 1].has(c) ? 'a' : 'b' + r, 'The tableau at the start'],
      [(r, c) => end[r - 1][c - 1], 'The tableau at the end'],
    ]) {
      tableau.append(tableauTable(doc, symbol, caption));
    }
    notes.push('A row for each subschema, a column for each attribute: a is the distinguished symbol, bN row N\'s own; ' +
      'the cells the steps changed are shaded and underlined.' +
      (doc.chase.step_count ? '' : ' No step changes the tableau.'));
  } else {
    notes.push(`The tableau has ${rows.toLocaleString('en')} rows and ${columns.toLocaleString('en')} columns, too many to draw: ` +
      'with Explain, the explanation lists the steps, and the console output has them all.');
  }
  $('join-note').textContent = notes.join(' ');
  for (const step of doc.chase.steps) steps.append(Object.assign(document.createElement('li'), {textContent: step}));
  if (doc.chase.step_count > doc.chase.steps.length) {
    const item = document.createElement('li');
    item.textContent = `and ${(doc.chase.step_count - doc.chase.steps.length).toLocaleString('en')} more steps`;
    steps.append(item);
  }
  reveal('chase-steps', doc.chase.steps.length > 0);
}

// A schema's keys, as words: those kept, with the count or the budget's word.
function keysText(t, name) {
  const shown = t.keys.map(k => set(k, name)).join(', ');
  if (!t.key_count) return t.not_decided || '';
  if (!t.keys_complete) return `${shown} (${t.key_count.toLocaleString('en')} found; the others ${t.not_decided})`;
  return t.key_count > t.keys.length ? `${shown} (${t.key_count.toLocaleString('en')} in all)` : shown;
}

// What keeps a schema from the next normal form, as the console words it.
const breaksText = t => t.why || '';

// The keys and normal forms: a row for each subschema, then the whole schema and a minimal cover.
function showForms(doc) {
  const on = !!doc && 'normal_forms' in doc;
  reveal('forms', on);
  if (!on) return;
  const name = namer(doc);
  const body = $('forms-table').tBodies[0];
  body.textContent = '';
  for (const t of doc.subschemas) {
    const tr = body.insertRow();
    const form = t.normal_form || t.not_decided;
    for (const text of [String(t.number), t.attributes.map(x => name(x)).join(', '), keysText(t, name), form, breaksText(t)]) {
      tr.insertCell().textContent = text;
    }
    if (t.normal_form !== 'BCNF') tr.className = 'below';
  }
  const notes = [];
  if (doc.subschema_count > doc.subschemas.length) {
    notes.push(`The first ${doc.subschemas.length} of ${doc.subschema_count.toLocaleString('en')} subschemas are shown.`);
  }
  notes.push(...trimNotes(doc.normal_forms));
  $('forms-note').textContent = notes.join(' ');
  const why = breaksText(doc);
  // As the console says it: "1NF, not 2NF: A -> B: ...".
  const next = {'1NF': '2NF', '2NF': '3NF', '3NF': 'BCNF'}[doc.normal_form];
  $('schema-forms').textContent = `Keys: ${keysText(doc, name)}. Normal form: ${doc.normal_form || doc.not_decided}` +
    (why ? `, not ${next}: ${why}.` : '.');
  const cover = $('schema-cover');
  cover.textContent = '';
  if (!doc.cover) {
    cover.append(Object.assign(document.createElement('li'), {textContent: doc.not_decided}));
    return;
  }
  for (const d of doc.cover) {
    const item = document.createElement('li');
    item.textContent = `${d.left.map(x => name(x)).join(', ')} -> ${name(d.right[0])}`;
    cover.append(item);
  }
  if (!doc.cover_count) cover.append(Object.assign(document.createElement('li'), {textContent: 'none: every dependency taken is trivial'}));
  if (doc.cover_count > doc.cover.length) {
    cover.append(Object.assign(document.createElement('li'), {textContent: `and ${(doc.cover_count - doc.cover.length).toLocaleString('en')} more`}));
  }
}

// For each lost dependency, while the schema is small: the two tuples that agree on its Z alone,
// the dependency's names in no subschema in columns after the schema's, as the explanation has them.
function showExamples(doc) {
  const list = $('example-list');
  list.textContent = '';
  const lost = doc.dependencies.filter(d => d.z);
  reveal('examples', lost.length > 0);
  if (!lost.length) return;
  for (const d of lost.slice(0, 10)) {
    const z = new Set(d.z);
    const heading = document.createElement('p');
    heading.textContent = `dependency ${d.number}: ${d.text}, with Z = ${d.z_text}`;
    list.append(heading);
    const columns = [...doc.attributes.map(a => ({name: a.name, agree: z.has(a.number)})),
      ...d.outside.map(name => ({name, agree: d.outside_in_z}))];
    // Wide tables scroll in their own box, so that the page keeps the window's width.
    const box = document.createElement('div');
    box.className = 'scroll';
    box.append(cellTable(columns.map(c => c.name), [
      ['t1', ...columns.map(c => ({text: 'x1', className: c.agree ? 'agree' : ''}))],
      ['t2', ...columns.map(c => ({text: c.agree ? 'x1' : 'x2', className: c.agree ? 'agree' : ''}))],
    ], j => j >= doc.attributes.length ? 'outside' : ''));
    list.append(box);
    if (d.outside.length) {
      list.append(Object.assign(document.createElement('p'), {
        className: 'hint', textContent: `The columns after ${doc.attributes[doc.attributes.length - 1].name} are in no subschema.`}));
    }
  }
}

// The ways a split was found, as the console says them.
const FOUND_BY = {
  dependency_read: 'found among the dependencies read',
  projection_cover: 'found in a cover of the dependencies that hold on it',
  tsou_fischer: 'found by Tsou and Fischer\'s test',
};

// Where a subschema of a decomposition made comes from, o its origin in the document.
function originText(o, splits, names) {
  if (o.kind === 'group') return `from the cover's ${names(o.left)} -> ${names(o.right)}`;
  if (o.kind === 'key') return 'a key of the schema, added as no subschema holds one';
  if (o.kind === 'whole') return 'the whole schema, in BCNF as it is';
  const v = splits[o.split - 1];
  return o.part === 'closure' ? `the part of split ${o.split}, by ${names(v.left)} -> ${names(v.right)}, ${FOUND_BY[v.found_by]}`
    : `the rest of split ${o.split}, less what ${names(v.left)} gives beyond itself`;
}

// The steps of a decomposition made, d its part of the document, a line each.
function stepTexts(d, names) {
  const s = d.steps;
  if (d.method === 'bcnf') {
    if (!s.splits.length) return ['no dependency breaks BCNF on the schema: it is kept whole'];
    return s.splits.map(v => `split ${v.number}: ${v.of ? `split ${v.of.split}'s ${v.of.part === 'closure' ? 'part' : 'rest'}` : 'the whole schema'}` +
      ` by ${names(v.left)} -> ${names(v.right)}, ${FOUND_BY[v.found_by]}: into ${names([...v.left, ...v.right].sort((a, b) => a - b))} and the rest`);
  }
  const lines = s.cover_steps.map(c => `${names(c.left)} -> ${names([c.right])}: ` + (c.dropped_from_left ? `${names(c.dropped_from_left)} dropped from its left side`
    : c.dropped === 'implied' ? 'dropped, as the others imply it' : 'dropped, as it is one before it again'));
  lines.push('the minimal cover: ' + (s.cover.length ? s.cover.map(c => `${names(c.left)} -> ${names([c.right])}`).join('; ') : 'none'));
  for (const g of s.groups)
    lines.push(`${names(g.left)} -> ${names(g.right)}: ` + (g.subschema ? `subschema ${g.subschema}` : `dropped, as subschema ${g.held_by_subschema} holds it`));
  lines.push(`a key of the schema: {${names(s.key.attributes)}}, ` +
    (s.key.held_by_subschema ? `held by subschema ${s.key.held_by_subschema}` : 'added as no subschema holds one'));
  return lines;
}

// The decomposition made, from the document of its file's check: a row for each subschema with
// where it comes from, the steps, and the file.
function showDecomposition(doc, file) {
  const d = doc.decomposition;
  const byNumber = new Map(doc.attributes.map(a => [a.number, shownName(a.name)]));
  const names = list => list.map(n => byNumber.get(n)).join(', ');
  const body = $('decomposition-table').tBodies[0];
  body.textContent = '';
  for (const t of d.subschemas) {
    const tr = body.insertRow();
    tr.insertCell().textContent = String(t.number);
    tr.insertCell().textContent = names(t.attributes);
    tr.insertCell().textContent = originText(t.origin, d.steps.splits || [], names);
  }
  const steps = $('decomposition-steps');
  steps.textContent = '';
  for (const line of stepTexts(d, names)) {
    const item = document.createElement('li');
    item.textContent = line;
    steps.append(item);
  }
  $('decomposition-note').textContent = d.method === 'bcnf'
    ? 'Into BCNF, by lossless splits: each subschema in BCNF; its check says which dependencies it loses.'
    : 'Into 3NF, by synthesis from a minimal cover: lossless, preserving every dependency, each subschema in 3NF.';
  $('decomposition-file').textContent = file;
}

// Shows shown, what the worker made of a run for the page (see shownResult in shown.js); returns
// whether a long output is shown in part.
function showResult(shown) {
  const doc = shown.doc;
  // A decomposition made: its document is that of its file's check, drawn as a table of its own.
  const made = !!doc && !!doc.decomposition;
  $('reading-text').textContent = shown.reading;
  reveal('reading', shown.reading.length > 0);
  const verdict = $('verdict');
  verdict.className = 'verdict';
  if (made && shown.exit === 0) {
    verdict.classList.add(shown.lost ? 'lost' : 'kept');
    const lostCount = doc.dependencies.filter(x => !x.preserved).length;
    verdict.textContent = `A ${doc.decomposition.method === 'bcnf' ? 'BCNF' : '3NF'} decomposition of ${doc.decomposition.subschemas.length} ` +
      `subschema${doc.decomposition.subschemas.length === 1 ? '' : 's'}: ` +
      (shown.lost ? `not preserving, ${lostCount} lost` : 'preserving every dependency');
  } else if (shown.exit === 0 && shown.reportWritten) {
    verdict.classList.add(shown.lost ? 'lost' : 'kept');
    verdict.textContent = shown.lost ? 'Not preserving: nem függőségőrző' : 'Preserving: függőségőrző';
  } else {
    verdict.classList.add('failed');
    verdict.textContent = `The check could not complete (exit status ${shown.exit})`;
  }
  reveal('verdict', true);
  $('stderr').textContent = shown.stderr;
  reveal('messages', shown.stderr.length > 0);

  $('echo-text').textContent = shown.echo;
  reveal('echo', shown.echo.length > 0);
  $('sections-text').textContent = shown.sections;
  reveal('sections', shown.sections.length > 0);
  if (shown.explanation) {
    showExplanation(shown.explanation, shown.marks);
    $('explanation-note').textContent = shown.cut
      ? `The explanation is ${shown.explanationBytes.toLocaleString('en')} bytes long; the first ` +
        `${shown.explanation.length.toLocaleString('en')} characters are shown. Download the console output for all of it.`
      : '';
  }
  reveal('explanation', shown.explanation.length > 0);
  if (made) showDecomposition(doc, shown.file);
  reveal('decomposition', made);
  // The page's own document draws a check; a decomposition's check is in its console lines.
  const drawn = made ? null : doc;
  reveal('lost', !!drawn && listLost(drawn) > 0);
  if (drawn) {
    showGrid(drawn);
    showExamples(drawn);
  } else {
    reveal('grid-part', false);
    reveal('examples', false);
  }
  showJoin(drawn);
  showForms(drawn);
  showProofs(drawn);
  if (shown.reportWritten && !made) $('report-text').textContent = shown.report;
  reveal('report', shown.reportWritten && !made);
  $('download-report').disabled = !shown.reportWritten || made;
  reveal('downloads', true);
  return shown.cut;
}

// The proofs of --prove, from the document: for each, its derivation as a numbered list, or the
// closure that lacks it and the two tuples that show it does not follow.
function showProofs(doc) {
  const proofs = doc && doc.proofs ? doc.proofs : [];
  reveal('proofs', proofs.length > 0);
  const list = $('proof-list');
  list.textContent = '';
  if (!proofs.length) return;
  const name = namer(doc);
  const side = xs => xs.map(name).join(', ');
  for (const p of proofs) {
    const h = document.createElement('h4');
    h.textContent = `${side(p.left)} -> ${side(p.right)}: ` + (p.follows ? 'it follows from the dependencies read' : 'it does not follow');
    list.append(h);
    if (p.follows) {
      const ol = document.createElement('ol');
      ol.className = 'derivation';
      for (const l of p.lines) {
        const li = document.createElement('li');
        li.textContent = `${side(l.left)} -> ${side(l.right)}  ${l.rule}` + (l.premises.length ? ' ' + l.premises.join(', ') : '');
        ol.append(li);
      }
      list.append(ol);
      continue;
    }
    const note = document.createElement('p');
    const lacks = p.right.filter(a => !p.closure.includes(a));
    note.textContent = `The closure of ${set(p.left, name)} is ${set(p.closure, name)}, which lacks ${side(lacks)}: two tuples that agree ` +
      'on that closure alone satisfy every dependency read and break it.';
    list.append(note);
    list.append(cellTable(doc.attributes.map(a => a.name), p.counterexample.map((t, i) => ['t' + (i + 1), ...t.map(String)])));
  }
}

// The table of many files: header, the header line of dpcheck --batch, and rows, its row lines,
// tab-separated both.
function showBatch(header, rows, note) {
  const table = $('batch-table');
  table.tHead.textContent = '';
  table.tBodies[0].textContent = '';
  const top = table.tHead.insertRow();
  for (const text of header.replace(/\n$/, '').split('\t')) {
    const th = document.createElement('th');
    th.textContent = text;
    top.append(th);
  }
  for (const row of rows) {
    const tr = table.tBodies[0].insertRow();
    for (const cell of row.replace(/\n$/, '').split('\t')) tr.insertCell().textContent = cell;
  }
  $('batch-note').textContent = note;
  reveal('batch', true);
}

// The answer key of an exercise, behind its control; none when key is null.
function showAnswers(key) {
  $('answers-text').textContent = key ? utf8.decode(key) : '';
  $('answers').open = false;
  reveal('answers', !!key);
}
