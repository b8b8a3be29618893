// The decimal separator of the browser's language: what Intl.NumberFormat writes between a
// number's whole and fractional parts ("," under German). A tag Intl refuses (a C library's locale
// name such as "C", "POSIX" or "en_US.UTF-8", or an empty one, as some embedded views and WebKit
// under LANG=C report) or a format with no decimal part gives the full stop. The run reads a full
// stop as well as this separator.
export function decimalSeparator(language) {
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    return parts.find((part) => part.type === 'decimal')?.value || '.';
  } catch {
    return '.';
  }
}
