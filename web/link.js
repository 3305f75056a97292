// The share link: a check's input and options carried in the page's address, which no server is
// sent, and read back from it. Takes nothing from the other files; form.js uses linkFragment,
// linkRead, fromBase64 and LINK_INPUT_LIMIT.

// Past this a link is longer than browsers take.
const LINK_LIMIT = 1500000;
// The largest input a link may carry, once inflated: a link that inflates past it is refused
// before any check, as a small link can inflate without end.
const LINK_INPUT_LIMIT = 32 * 1024 * 1024;

function base64url(bytes) {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64(text) {
  const s = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  const bytes = new Uint8Array(s.length);
  for (let i = 0; i < s.length; ++i) bytes[i] = s.charCodeAt(i);
  return bytes;
}

// A link's bytes, in its own alphabet, base64url without padding: anything else (a standard
// base64 "+", which a link's fragment turns into a blank) is a damaged link, not fewer bytes.
function linkBytes(text) {
  if (/[^A-Za-z0-9_-]/.test(text)) throw new Error('not the link\'s alphabet');
  return fromBase64(text);
}

// The bytes of blob passed through way, a compression stream.
async function squeeze(blob, way) {
  const stream = blob.stream().pipeThrough(way);
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Inflates a link's deflated bytes, giving up past LINK_INPUT_LIMIT: resolves to the bytes, or
// to null when there would be more.
async function inflate(bytes) {
  const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const {done, value} = await reader.read();
    if (done) break;
    size += value.length;
    if (size > LINK_INPUT_LIMIT) {
      reader.cancel().catch(() => {});
      return null;
    }
    parts.push(value);
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}

// The fragment, without its "#", that carries link: its options {explain, lossless, forms,
// notation}, its name, and an exercise's seed or the input, blob, deflated where the browser can:
// explain=1&lossless=1&forms=1&notation=textbook&name=N&z=DEFLATED, or seed=N for an exercise.
// Resolves to null when the input is too large for a link.
async function linkFragment(link) {
  if (link.blob.size > LINK_INPUT_LIMIT) return null;
  const params = new URLSearchParams();
  if (link.explain) params.set('explain', '1');
  if (link.lossless) params.set('lossless', '1');
  if (link.forms) params.set('forms', '1');
  if (link.notation === 'textbook') params.set('notation', 'textbook');
  params.set('name', link.name);
  if (link.seed != null) params.set('seed', link.seed);
  else if (typeof CompressionStream === 'function') params.set('z', base64url(await squeeze(link.blob, new CompressionStream('deflate-raw'))));
  else params.set('b', base64url(new Uint8Array(await link.blob.arrayBuffer())));
  const fragment = params.toString();
  return fragment.length + location.href.replace(/#.*$/, '').length + 1 > LINK_LIMIT ? null : fragment;
}

// Reads the fragment hash ("#..." or ""): resolves to {kind: 'none'} when it carries no input,
// {kind: 'seed', options, seed} for an exercise, {kind: 'input', options, name, bytes}, or
// {kind: 'damaged'} or {kind: 'too-large'} for an input that cannot be read or is larger than
// LINK_INPUT_LIMIT; options are {explain, lossless, forms, notation}.
async function linkRead(hash) {
  const params = new URLSearchParams(hash.slice(1));
  const options = {
    explain: params.get('explain') === '1',
    lossless: params.get('lossless') === '1',
    forms: params.get('forms') === '1',
    notation: params.get('notation') === 'textbook' ? 'textbook' : 'dpcheck',
  };
  if (params.has('seed')) return {kind: 'seed', options, seed: params.get('seed')};
  // A fragment with no input (none, a bare '#', options alone, an anchor) opens nothing.
  if (!params.has('z') && !params.has('b')) return {kind: 'none'};
  let bytes = null;
  try {
    if (params.has('z')) bytes = await inflate(linkBytes(params.get('z')));
    else bytes = linkBytes(params.get('b'));
  } catch (e) {
    return {kind: 'damaged'};
  }
  if (bytes === null) return {kind: 'too-large'};
  if (!bytes) return {kind: 'none'};
  return {kind: 'input', options, name: params.get('name') || 'input.txt', bytes};
}
