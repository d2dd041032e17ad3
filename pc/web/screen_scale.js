// How large the 80x25 screen (640x400 pixels) is drawn in the room the page
// leaves it: as large as the room allows, keeping 640:400.
//
// Where a whole number of device pixels for each screen pixel fills at
// least kWholeShare of that, the screen is drawn at that whole scale: every
// device pixel is one screen pixel's colour, and a glyph's strokes are all
// alike. Otherwise it fills the room, drawn sharp ("sharp bilinear"): the
// screen is enlarged by whole pixels to the next whole scale above (nearest
// neighbour, no blur), and the browser's smooth scaling takes that down to
// the size, so that an edge blends two colours over at most one device
// pixel and strokes keep one width.

export const kScreenWidth = 640;
export const kScreenHeight = 400;
const kWholeShare = 0.9;

// roomWidth, roomHeight: CSS pixels; ratio: device pixels per CSS pixel.
// Returns { scale: device pixels per screen pixel, whole: whether that is a
// whole number, factor: the whole-number enlargement the canvas is drawn
// at, width and height: the size on the page in CSS pixels }.
export function ScreenScale(roomWidth, roomHeight, ratio) {
  const fill = Math.max(Math.min((roomWidth * ratio) / kScreenWidth, (roomHeight * ratio) / kScreenHeight), 0);
  const wholeScale = Math.floor(fill);
  const whole = wholeScale >= 1 && wholeScale >= fill * kWholeShare;
  const scale = whole ? wholeScale : fill;
  return {
    scale,
    whole,
    factor: whole ? wholeScale : Math.max(1, Math.ceil(fill)),
    width: (kScreenWidth * scale) / ratio,
    height: (kScreenHeight * scale) / ratio,
  };
}
