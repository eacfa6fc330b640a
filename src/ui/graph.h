// Our graphics kernel: a 640 x 480 frame of 16 palette colours in the
// host's video memory, with the drawing state, primitives, stroked text and
// screen images the game draws with. Drawing is relative to the viewport's
// top left corner and clipped to the screen, and to the viewport when it
// clips; the start viewport is the whole screen, clipped.
#pragma once

#include <string>
#include <vector>

// Drivers and modes.
constexpr int Detect = 0;
constexpr int VGA = 9;
constexpr int VGAHi = 2;

// Error codes kept by the kernel until GraphResult reads them.
constexpr int grOk = 0;
constexpr int grNotDetected = -2;
constexpr int grInvalidDriver = -4;
constexpr int grInvalidMode = -10;
constexpr int grError = -11;
constexpr int grInvalidFont = -13;
constexpr int grInvalidFontNum = -14;

// Stroked fonts.
constexpr int TriplexFont = 1;
constexpr int SmallFont = 2;
constexpr int SansSerifFont = 3;
constexpr int GothicFont = 4;
constexpr int HorizDir = 0;

// Text justification.
constexpr int LeftText = 0;
constexpr int CenterText = 1;
constexpr int TopText = 2;

// Lines and fills.
constexpr int SolidLn = 0;
constexpr int NormWidth = 1;
constexpr int ThickWidth = 3;
constexpr int SolidFill = 1;

// Viewport clipping.
constexpr bool ClipOn = true;
constexpr bool ClipOff = false;

// PutImage modes.
constexpr int NormalPut = 0;
constexpr int XORPut = 1;

struct PointType {
  int X, Y;
};

// Registration of the in-memory driver and font images. The result is
// negative when the image is not one the kernel can use.
int RegisterBGIdriver(const void* image);
int RegisterBGIfont(const void* image);
void DetectGraph(int& driver, int& mode);
void InitGraph(int& driver, int& mode, const std::string& path);
int GraphResult();
std::string GraphErrorMsg(int code);
void CloseGraph();

// The images the program holds inside itself.
extern const unsigned char VgaDriverImage[];
const void* StrokedFontImage(int font);  // TriplexFont .. GothicFont

// Drawing state.
void SetColor(int colour);
int GetColor();
void SetBkColor(int colour);
void SetLineStyle(int style, unsigned pattern, int thickness);
void SetFillStyle(int pattern, int colour);
void SetTextStyle(int font, int direction, int size);
void SetTextJustify(int horiz, int vert);
// Screen coordinates, corners included; corners the wrong way round are
// refused with grError. The rectangle may reach past the screen.
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);

// All of the drawing state above, for a window drawn over whatever is in
// progress, which takes it up again afterwards.
struct DrawingState {
  int Colour, FillColour, Thickness, Font, CharSize, HorizJustify, VertJustify;
  int ViewX1, ViewY1, ViewX2, ViewY2;
  bool ViewClip;
};
DrawingState GetDrawingState();
void SetDrawingState(const DrawingState& state);

// Drawing.
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);  // 0 off the screen; not clipped to the viewport
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);
void Bar(int x1, int y1, int x2, int y2);
void FillPoly(int count, const PointType* points);
void FillEllipse(int x, int y, int xRadius, int yRadius);
void ClearViewPort();  // the viewport's part of the screen, to colour 0
int GetMaxX();         // of the screen, whatever the viewport
int GetMaxY();

// Stroked text in the current font, size, justification, colour and line
// thickness. Texts are plain ASCII.
void OutTextXY(int x, int y, const std::string& text);
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);

// Screen images: ImageSize bytes hold a rectangle for PutImage.
using ScreenImage = std::vector<unsigned char>;
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* bitmap);
void PutImage(int x, int y, const void* bitmap, int mode);
