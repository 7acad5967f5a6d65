#pragma once
// The drawing surface of a picture box: a Picture with a persistent image, the box's drawing settings (colours,
// line width, fill, font, current position, scale mode) and its drawing methods: lines, boxes, circles, ellipses
// and arcs, text, picture copies, clearing and loading picture files. Coordinates are in the surface's scale
// units: pixels, or twips (15 to a pixel). Picture box controls wrap one of these.
#include <QFont>
#include <QImage>
#include <QString>
#include <optional>

#include "platform/Picture.h"

namespace dmbj {

constexpr int TwipsPerPixelUnit = 15;

enum class ScaleMode { Twips = 1, Pixels = 3 };

// Fill styles of closed figures: solid, transparent (outline only) and hatches.
enum class FillStyle { Solid = 0, Transparent = 1, HorizontalLine, VerticalLine, UpwardDiagonal, DownwardDiagonal,
                       Cross, DiagonalCross };

// How the line method draws: a line, a box outline, or a box filled in the line's colour.
enum class LineForm { Line, Box, FilledBox };

class PictureSurface : public Picture {
public:
    PictureSurface();
    PictureSurface(int widthPixels, int heightPixels, ColorRef backColor = RGB(255, 255, 255));

    // --- Scale ---
    ScaleMode Scale() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    double ScaleWidth() const;   // inner size in scale units
    double ScaleHeight() const;
    double ToPixels(double v) const;  // a scale length in pixels (unrounded)
    double FromPixels(double pixels) const;
    // Sets the size in pixels; the drawing inside the new size stays, new parts take the back colour.
    void SetPixelSize(int width, int height);

    // --- Drawing settings ---
    ColorRef ForeColor() const { return foreColor_; }
    void SetForeColor(ColorRef c);
    ColorRef BackColor() const { return backColor_; }
    // Setting the back colour erases the drawing: the surface is cleared to the new colour.
    void SetBackColor(ColorRef c);
    ColorRef FillColor() const { return fillColor_; }
    void SetFillColor(ColorRef c);
    dmbj::FillStyle GetFillStyle() const { return fillStyle_; }
    void SetFillStyle(dmbj::FillStyle s) { fillStyle_ = s; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }
    bool FontTransparent() const { return fontTransparent_; }
    void SetFontTransparent(bool t);

    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name);
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool bold);
    QFont Font() const;  // the font text is drawn in

    // --- Drawing ---
    // Clears the drawing to the back colour (the loaded picture shows again) and moves the position to (0, 0).
    void Cls();
    // A line from (x1, y1) to (x2, y2), both ends drawn, or the box with those corners (corners included).
    // Without a colour the fore colour is used. Moves the current position to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<ColorRef> color = std::nullopt,
              LineForm form = LineForm::Line);
    // A line from the current position.
    void LineTo(double x2, double y2, std::optional<ColorRef> color = std::nullopt, LineForm form = LineForm::Line);
    // A circle of the radius about (x, y); with an aspect below 1 an ellipse `radius` wide each side and
    // radius x aspect high, above 1 `radius` high and radius / aspect wide. With start and end angles (radians,
    // counter-clockwise from the positive x axis) an arc; a negative angle also draws the radius to that end.
    // Closed figures are filled by the fill style. Moves the current position to the centre.
    void Circle(double x, double y, double radius, std::optional<ColorRef> color = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                std::optional<double> aspect = std::nullopt);
    // Writes text at the current position in the font and fore colour (on the back colour unless the font is
    // transparent). With `newLine` the position moves to the start of the next line, else to the end of the text.
    void Print(const QString& text, bool newLine = true);
    double TextWidth(const QString& text) const;   // scale units
    double TextHeight(const QString& text) const;  // scale units; one line's height per line of the text
    // Copies a picture (or a block of it) into the surface, stretched to the destination size when one is given.
    // All measures, the source block's too, are in this surface's scale units. Negative sizes mirror. The raster
    // operation combines it with what lies there.
    void PaintPicture(const Picture& source, double x1, double y1, std::optional<double> width1 = std::nullopt,
                      std::optional<double> height1 = std::nullopt, std::optional<double> x2 = std::nullopt,
                      std::optional<double> y2 = std::nullopt, std::optional<double> width2 = std::nullopt,
                      std::optional<double> height2 = std::nullopt, RasterOp rop = SRCCOPY);

    // --- Loaded picture ---
    // Loads a picture file as the surface's picture: the drawing is cleared to the back colour and the picture
    // shown at (0, 0); with AutoSize the surface takes its size. An empty name loads no picture (ClearPicture).
    // A missing or unreadable file changes nothing and returns false with the reason in `error`.
    bool LoadPicture(const QString& path, QString* error = nullptr);
    // Takes an image as the surface's picture, as LoadPicture does with a file.
    void SetPicture(const QImage& image);
    // Removes the loaded picture (loading no file) and clears the surface.
    void ClearPicture();
    const QImage& LoadedPicture() const { return picture_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a) { autoSize_ = a; }

private:
    int Px(double v) const;  // a coordinate in whole pixels
    void SyncDc();
    void ShowPicture();

    ScaleMode scaleMode_ = ScaleMode::Pixels;
    ColorRef foreColor_ = RGB(0, 0, 0);
    ColorRef backColor_ = RGB(255, 255, 255);
    ColorRef fillColor_ = RGB(0, 0, 0);
    dmbj::FillStyle fillStyle_ = dmbj::FillStyle::Transparent;
    int drawWidth_ = 1;
    double currentX_ = 0;
    double currentY_ = 0;
    bool fontTransparent_ = true;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    bool autoSize_ = false;
    QImage picture_;
};

}  // namespace dmbj
