// The snapshot for the offline copy is taken before anything is drawn: the
// interface script's first statement, ahead of the interface module. A copy
// of the tree costs a fraction of a millisecond, while writing it out as text
// costs many the first time a page does it; the text waits until the offline
// copy, or anyone, first asks for it, and is the same from then on.
{
  const shot = document.documentElement.cloneNode(true);
  let text = null;
  Object.defineProperty(window, '__SRC__', {
    enumerable: true,
    get() {
      if (text === null) text = shot.outerHTML;
      return text;
    },
  });
}
