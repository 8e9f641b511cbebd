// Cairo's PDF surface does the writing; FreeType loads the fonts from the
// folder they were found in at build time (Debian's fonts-dejavu-core).
#include "hosts/print/pdf/pdf_drawing.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <memory>

#include "hosts/print/pdf/sheet_layout.h"

namespace vanto {

namespace {

constexpr std::array<const char*, 2> kFontFiles = {VANTO14_PRINT_FONT_DIR "/DejaVuSans.ttf",
                                                   VANTO14_PRINT_FONT_DIR "/DejaVuSans-Bold.ttf"};
constexpr double kGridLine = 0.6;  // points
constexpr double kGridEdge = 1.6;
constexpr double kBarWidth = 2.4;
constexpr double kShadeGrey = 0.8;

struct CairoDeleter {
  void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

// The FreeType library the fonts are loaded with, kept while the module is.
FT_Library fontLibrary() {
  // Made once, at the first call; if FreeType fails to start, the null is kept and each later
  // loadFace fails too.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

// Cairo tells user data apart by the key's address, so its value does not matter.
const cairo_user_data_key_t kFaceKey{};

// A font face of Cairo over a FreeType face that Cairo frees with it.
std::unique_ptr<cairo_font_face_t, CairoDeleter> loadFace(const char* path, std::string& problem) {
  FT_Face face = nullptr;
  if (!fontLibrary() || FT_New_Face(fontLibrary(), path, 0, &face) != 0) {
    problem = std::string("the font ") + path + " cannot be loaded (Debian's fonts-dejavu-core has it)";
    return nullptr;
  }
  std::unique_ptr<cairo_font_face_t, CairoDeleter> made(cairo_ft_font_face_create_for_ft_face(face, 0));
  // Cairo does not own the FT_Face and may hold the font face beyond this unique_ptr, so user data
  // ties the FT_Face to the last reference. Where that cannot be registered, it has to be freed by
  // hand.
  if (cairo_font_face_set_user_data(made.get(), &kFaceKey, face, [](void* done) {
        FT_Done_Face(static_cast<FT_Face>(done));
      }) != CAIRO_STATUS_SUCCESS) {
    FT_Done_Face(face);
    problem = "the fonts cannot be used";
    return nullptr;
  }
  return made;
}

// Measures and draws on one Cairo context, so the widths the layout wraps by are those of the text
// shown later. Both paths set the font through use first, since the context keeps whatever the
// last call left. The context and the faces are borrowed and must outlive it.
class Drawing : public TextMeasure {
 public:
  Drawing(cairo_t* cairo, std::array<cairo_font_face_t*, 2> faces) : cairo_(cairo), faces_(faces) {}

  double width(std::string_view text, Face face, double size) const override {
    use(face, size);
    cairo_text_extents_t extents{};
    // The copy gives the view the null terminator Cairo needs. The advance, not the ink's width,
    // is returned, so spaces at the ends count.
    cairo_text_extents(cairo_, std::string(text).c_str(), &extents);
    return extents.x_advance;
  }

  void text(const PlacedText& placed) const {
    use(placed.face, placed.size);
    cairo_move_to(cairo_, placed.x, placed.baseline);
    cairo_show_text(cairo_, placed.text.c_str());
  }

  void rule(const PlacedRule& rule) const {
    cairo_set_line_width(cairo_, 0.8);
    cairo_move_to(cairo_, rule.x1, rule.y);
    cairo_line_to(cairo_, rule.x2, rule.y);
    cairo_stroke(cairo_);
  }

  void grid(const PrintSheet& sheet, const PlacedGrid& grid) const {
    const double s = grid.square;
    auto outside = [&sheet](int row, int column) {
      // The bounds are tested before sheet.square is called, so a row of -1 or one equal to the
      // height never reaches it. An omitted square counts as outside too.
      return row < 0 || column < 0 || row >= sheet.height || column >= sheet.width || sheet.square(row, column).omitted;
    };
    for (int row = 0; row < sheet.height; ++row) {
      for (int column = 0; column < sheet.width; ++column) {
        const PrintSquare& square = sheet.square(row, column);
        if (square.omitted) continue;
        const double x = grid.x + column * s;
        const double y = grid.y + row * s;
        if (square.block || square.shaded) {
          const double grey = square.block ? 0.0 : kShadeGrey;
          cairo_set_source_rgb(cairo_, grey, grey, grey);
          cairo_rectangle(cairo_, x, y, s, s);
          cairo_fill(cairo_);
          // Back to black, which the lines, number and letters after the fill rely on.
          cairo_set_source_rgb(cairo_, 0, 0, 0);
        }
        cairo_set_line_width(cairo_, kGridLine);
        cairo_rectangle(cairo_, x, y, s, s);
        cairo_stroke(cairo_);
        if (square.circled) {
          cairo_new_sub_path(cairo_);
          cairo_arc(cairo_, x + s / 2, y + s / 2, s * 0.46, 0, 2 * 3.14159265358979);
          cairo_stroke(cairo_);
        }
        // The grid's outer edge (around a shape too) and the bars are thick.
        edge(x, y, x + s, y, outside(row - 1, column) ? kGridEdge : 0);
        edge(x, y, x, y + s, outside(row, column - 1) ? kGridEdge : 0);
        // The outer edge is asked about first, so a bar on the rim is drawn as the rim, at 1.6
        // points and not 2.4. A width of 0 leaves just the thin line from above.
        edge(x + s, y, x + s, y + s, outside(row, column + 1) ? kGridEdge : square.barRight ? kBarWidth : 0);
        edge(x, y + s, x + s, y + s, outside(row + 1, column) ? kGridEdge : square.barBelow ? kBarWidth : 0);
        if (square.number != 0)
          text({x + s * 0.07, y + s * 0.31, Face::regular, s * 0.3, std::to_string(square.number)});
        // The flag belongs to the grid, so one sheet can be drawn blank on the first page and
        // filled in on the solution's.
        if (grid.solution && !square.solution.empty()) letters(square.solution, x, y, s);
      }
    }
  }

 private:
  void use(Face face, double size) const {
    cairo_set_font_face(cairo_, faces_[face == Face::bold ? 1 : 0]);
    cairo_set_font_size(cairo_, size);
  }

  // Square caps run half the line's width past both ends, 0.8 points for the outer edge, so two
  // edges meeting at a corner leave no notch. The strokes that follow get the butt cap back.
  void edge(double x1, double y1, double x2, double y2, double lineWidth) const {
    if (lineWidth == 0) return;
    cairo_set_line_width(cairo_, lineWidth);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_SQUARE);
    cairo_move_to(cairo_, x1, y1);
    cairo_line_to(cairo_, x2, y2);
    cairo_stroke(cairo_);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_BUTT);
  }

  // A square's solution, centred; a rebus's letters made smaller to fit.
  void letters(const std::string& solution, double x, double y, double s) const {
    double size = s * 0.55;
    const double wide = width(solution, Face::bold, size);
    // A square of 28 starts at size 15.4 with 24.08 points to fill; letters 48.16 wide there are
    // halved to 7.7. The width is measured again below for the centring.
    if (wide > s * 0.86) size *= s * 0.86 / wide;
    // Centred under the number's corner, so the two never meet.
    text({x + (s - width(solution, Face::bold, size)) / 2, y + s * 0.9, Face::bold, size, solution});
  }

  cairo_t* cairo_;
  std::array<cairo_font_face_t*, 2> faces_;
};

// Cairo hands the PDF over in pieces, so each is added to the end of the string behind closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string drawSheetPdf(const PrintSheet& sheet, PaperSize paper, std::string& problem) {
  auto regular = loadFace(kFontFiles[0], problem);
  auto bold = regular ? loadFace(kFontFiles[1], problem) : nullptr;
  if (!regular || !bold) return {};
  // Declared before the surface, so it is destroyed after it: the surface writes into it until
  // finished.
  std::string bytes;
  std::unique_ptr<cairo_surface_t, CairoDeleter> surface(
      cairo_pdf_surface_create_for_stream(appendBytes, &bytes, paper.widthPoints, paper.heightPoints));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, sheet.title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "vanto14");
  std::unique_ptr<cairo_t, CairoDeleter> cairo(cairo_create(surface.get()));
  cairo_font_options_t* options = cairo_font_options_create();
  // Unhinted advances, so that the layout measures what the paper shows.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Has to come before layOutSheet, which measures through this same context.
  cairo_set_font_options(cairo.get(), options);
  cairo_font_options_destroy(options);

  const Drawing drawing(cairo.get(), {regular.get(), bold.get()});
  const SheetLayout layout = layOutSheet(sheet, paper, drawing);
  for (const LaidOutPage& page : layout.pages) {
    cairo_set_source_rgb(cairo.get(), 0, 0, 0);
    // The words first, so that text taken from the PDF reads from its title on.
    for (const PlacedText& text : page.texts) drawing.text(text);
    for (const PlacedRule& rule : page.rules) drawing.rule(rule);
    for (const PlacedGrid& grid : page.grids) drawing.grid(sheet, grid);
    cairo_show_page(cairo.get());
  }
  // The context keeps its first error, so one check after the last page covers the drawing; it has
  // to be read before the reset.
  const cairo_status_t drawn = cairo_status(cairo.get());
  cairo.reset();
  // Finishing writes the rest of the PDF through appendBytes; bytes is incomplete until then.
  cairo_surface_finish(surface.get());
  const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : cairo_surface_status(surface.get());
  if (status != CAIRO_STATUS_SUCCESS) {
    problem = std::string("the PDF cannot be drawn: ") + cairo_status_to_string(status);
    return {};
  }
  return bytes;
}

}  // namespace vanto
