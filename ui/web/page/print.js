// On paper nobody can scroll a text box: while the page is printed, a text box whose text is wider
// than the box shows it whole, in its font made smaller by as much as the text is too wide (a
// twentieth more, as a font's width does not shrink quite in proportion to its size). The screen's
// sizes come back once printed.
export function fitTextBoxesOnPaper(form) {
  const boxes = [...form.querySelectorAll('[data-kind="textBox"]')];
  addEventListener('beforeprint', () => {
    for (const box of boxes) {
      box.style.fontSize = '';
      const tooWide = box.scrollWidth / box.clientWidth;
      if (tooWide > 1) {
        const size = Number.parseFloat(getComputedStyle(box).fontSize);
        box.style.fontSize = `${(size / tooWide) * 0.95}px`;
      }
    }
  });
  addEventListener('afterprint', () => {
    for (const box of boxes) {
      box.style.fontSize = '';
    }
  });
}
