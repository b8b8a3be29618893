// The hills picture as SVG, from the description's shapes and colours, 800 x 600 CSS pixels from
// the client area's upper-left corner and cut off where the client area ends. SVG stays sharp at
// every zoom and screen scale.
const svgNamespace = 'http://www.w3.org/2000/svg';

function svgElement(name, attributes) {
  const element = document.createElementNS(svgNamespace, name);
  for (const [attribute, value] of Object.entries(attributes)) {
    element.setAttribute(attribute, value);
  }
  return element;
}

// A vertical gradient from top to bottom in the picture's own pixels.
function verticalGradient(id, top, bottom, stops) {
  const gradient = svgElement('linearGradient', {
    id, gradientUnits: 'userSpaceOnUse', x1: 0, y1: top, x2: 0, y2: bottom,
  });
  for (const stop of stops) {
    gradient.append(svgElement('stop', {offset: stop.at, 'stop-color': stop.colour}));
  }
  return gradient;
}

function hillsPicture(picture) {
  const {width, height} = picture;
  const svg = svgElement('svg', {
    width, height, viewBox: `0 0 ${width} ${height}`, 'aria-hidden': 'true',
  });
  const definitions = svgElement('defs', {});
  svg.append(definitions);
  definitions.append(verticalGradient('sky', 0, height, picture.sky));
  svg.append(svgElement('rect', {width, height, fill: 'url(#sky)'}));
  picture.ridges.forEach((ridge, index) => {
    const id = `ridge${index}`;
    definitions.append(verticalGradient(id, ridge.top, height, [
      {at: 0, colour: ridge.topColour}, {at: 1, colour: ridge.bottomColour},
    ]));
    svg.append(svgElement('polygon', {points: ridge.points, fill: `url(#${id})`}));
  });
  return svg;
}
