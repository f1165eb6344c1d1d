#include "platform/qt/font_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <algorithm>

#include "platform/qt/cell_fonts.h"
#include "platform/qt/host_text.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/windows.h"

namespace qt_host {
namespace {

/// The sizes the font dialog offers and shows its sample in.
constexpr int min_pixels = 6;
constexpr int max_pixels = 128;
constexpr int max_sample_pixels = 40;

/// The largest size of the face whose cell is within `largest`; the smallest size where none is.
int largest_fitting_size(const QString& face, bool bold, host::Extent largest) {
    if (largest.width <= 0 || largest.height <= 0) return max_pixels;
    // The ink of every character is measured only at a size whose cell could still fit.
    const auto fits = [&](int pixels) {
        const QFont font = cell_font(face, pixels, bold);
        return cell_width(font) <= largest.width && least_cell_height(font) <= largest.height &&
               cell_shape(font).height <= largest.height;
    };
    int low = min_pixels;
    int high = max_pixels;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

/// The smallest size of the face whose cell is at least `least_width` wide, within `largest_size`.
int least_wide_enough_size(const QString& face, bool bold, int least_width, int largest_size) {
    if (least_width <= 0) return min_pixels;
    int low = min_pixels;
    int high = largest_size;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (cell_width(cell_font(face, middle, bold)) >= least_width) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

/// As wide as the sample is at its largest in the widest face, so that the dialog keeps one width.
int widest_sample_width(const QString& sample) {
    int widest = 0;
    for (const QString& face : cell_faces()) {
        widest = std::max(widest, QFontMetrics(cell_font(face, max_sample_pixels, true)).horizontalAdvance(sample));
    }
    return widest;
}

} // namespace

FontChooser::FontChooser(const QFont& current, const host::FontRequest& request, QWidget* owner)
    : QDialog(owner), largest_cell_(request.largest_cell), least_width_(request.least_cell_width) {
    setWindowTitle(from_game(request.title));
    auto* layout = new QGridLayout(this);
    faces_ = new QListWidget(this);
    faces_->addItems(cell_faces());
    const auto in_use = faces_->findItems(current.family(), Qt::MatchExactly);
    faces_->setCurrentRow(in_use.isEmpty() ? 0 : faces_->row(in_use.front()));
    size_ = new QSpinBox(this);
    size_->setRange(min_pixels, max_pixels);
    size_->setSuffix(" px");
    size_->setValue(current.pixelSize() > 0 ? current.pixelSize() : QFontInfo(current).pixelSize());
    bold_ = new QCheckBox("太字", this);
    bold_->setChecked(current.bold());
    // Letters with tails and an underscore show whether the foot of a cell is whole.
    sample_ = new QLabel("あいうえお 漢字 ＡＢＣ abc gjpqy_ 0123 @#.", this);
    sample_->setMinimumSize(widest_sample_width(sample_->text()), max_sample_pixels * 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(new QLabel("フォント名", this), 0, 0);
    layout->addWidget(faces_, 1, 0, 3, 1);
    layout->addWidget(new QLabel("サイズ", this), 0, 1);
    layout->addWidget(size_, 1, 1);
    layout->addWidget(bold_, 2, 1, Qt::AlignTop);
    layout->addWidget(new QLabel("見本", this), 4, 0, 1, 2);
    layout->addWidget(sample_, 5, 0, 1, 2);
    layout->addWidget(buttons, 6, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(faces_, &QListWidget::currentRowChanged, this, &FontChooser::offer_fitting_sizes);
    connect(size_, &QSpinBox::valueChanged, this, &FontChooser::show_sample);
    connect(bold_, &QCheckBox::toggled, this, &FontChooser::offer_fitting_sizes);
    offer_fitting_sizes();
    faces_->setFocus();
}

std::optional<QFont> FontChooser::choose() {
    if (faces_->count() == 0 || exec() != QDialog::Accepted) return std::nullopt;
    return chosen();
}

QFont FontChooser::chosen() const {
    const QListWidgetItem* face = faces_->currentItem();
    return cell_font(face != nullptr ? face->text() : QString(), size_->value(), bold_->isChecked());
}

/// A size beyond the range that fits is taken to its nearer end.
void FontChooser::offer_fitting_sizes() {
    if (const QListWidgetItem* face = faces_->currentItem(); face != nullptr) {
        const int largest = largest_fitting_size(face->text(), bold_->isChecked(), largest_cell_);
        size_->setRange(least_wide_enough_size(face->text(), bold_->isChecked(), least_width_, largest), largest);
    }
    show_sample();
}

/// The sample is drawn in the chosen face, no larger than the dialog can hold.
void FontChooser::show_sample() {
    QFont font = chosen();
    font.setPixelSize(std::min(size_->value(), max_sample_pixels));
    sample_->setFont(font);
}

// The dialog belongs to the main window, whose menu opens it: the desktop brings a dialog's owner up with it, and
// a sub-window keeps its place among the windows while its font is chosen.
bool QtHost::choose_font(int window, host::FontRequest& request) {
    const std::optional<QFont> font = FontChooser(canvases_[window]->font, request, main_).choose();
    if (!font) return false;
    request.face = to_game(font->family());
    request.height = font->pixelSize();
    request.width = 0;
    request.weight = font->bold() ? 700 : 400;
    return true;
}

} // namespace qt_host
