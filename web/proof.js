// The proof box: a student's own proof of the dependency in the Prove field, checked by the
// grader against the input as `dpcheck --grade` checks a proof's claim, each line marked right up
// to the first wrong one, which is marked with why. Uses window.dpcheck.grade (api.js); from
// view.js $ and utf8; from form.js inputBlob, messageName and the notation's box.

async function checkProof() {
  const goal = $('prove').value.trim();
  const text = $('proof-text').value;
  const marks = $('proof-marks');
  marks.textContent = '';
  if (!goal) {
    $('proof-verdict').textContent = 'Give the dependency to prove in the Prove field first.';
    return;
  }
  const answer = new TextEncoder().encode(`proof: ${goal.replace(/[\r\n]/g, ' ')}\n${text}\n`);
  try {
    const done = await window.dpcheck.grade({answers: [{name: 'proof.txt', file: answer}], exercise: {name: messageName(), file: inputBlob()}, points: null},
      {json: true, notation: $('notation').value});
    const doc = JSON.parse(utf8.decode(done.stdout).split('\n')[0]);
    const claim = doc.gradable ? doc.claims.find(c => c.claim.startsWith('proof ')) : null;
    if (!claim) {
      $('proof-verdict').textContent = doc.gradable ? 'No proof was read.' : `Not checked: ${doc.error}`;
      return;
    }
    // The checker stops at the first wrong line: those before it are right, those after not checked.
    const wrong = /^line (\d+): (.*)$/.exec(claim.reason);
    let after = false;
    for (const line of text.split('\n').filter(l => /^\s*\d+\s*[.)]/.test(l))) {
      const n = Number(/^\s*(\d+)/.exec(line)[1]);
      const li = document.createElement('li');
      li.value = n;
      const here = !!wrong && Number(wrong[1]) === n && !after;
      li.className = claim.verdict === 'right' || (!after && !here) ? 'right' : here ? 'wrong' : 'unchecked';
      li.textContent = line.replace(/^\s*\d+\s*[.)]\s*/, '') + (here ? ` — wrong: ${wrong[2]}` : li.className === 'unchecked' ? ' — not checked' : ' — right');
      if (here) after = true;
      marks.append(li);
    }
    $('proof-verdict').textContent = claim.verdict === 'right' ? 'The proof is right.' : `The proof is wrong: ${claim.reason}`;
  } catch (error) {
    $('proof-verdict').textContent = 'The check failed: ' + error.message;
  }
}

$('check-proof').addEventListener('click', checkProof);
