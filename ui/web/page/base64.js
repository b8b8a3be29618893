// Bytes from their base64 text in the page, in one call where the browser can (Chrome 140,
// Firefox 133, Safari 18.2 and later).
export function base64Bytes(base64) {
  if (Uint8Array.fromBase64) {
    return Uint8Array.fromBase64(base64);
  }
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let at = 0; at < text.length; at++) {
    bytes[at] = text.charCodeAt(at);
  }
  return bytes;
}
