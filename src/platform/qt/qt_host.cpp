#include "platform/qt/qt_host.h"

#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMediaDevices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSoundEffect>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <utility>

#include <algorithm>

#include "core/encoding.h"
#include "core/text.h"
#include "platform/qt/key_codes.h"

namespace qt_host {
namespace {

/// How long a shown window may wait for its desktop frame before its place is taken as it stands.
constexpr qint64 frame_wait_ms = 2000;

/// How long a wait for events may go on before a termination request that arrived during it is looked at.
constexpr int signal_check_ms = 500;

/// Fixed-pitch Japanese faces whose double-byte characters are exactly twice their single-byte ones.
const QStringList fallback_faces = {"VL Gothic", "IPAGothic", "IPAexGothic", "Noto Sans Mono CJK JP"};

/// Weights from this one up are drawn bold.
constexpr int bold_weight = 600;

/// The size at which a face is measured, and the sizes the font dialog offers and shows its sample in.
constexpr int sample_pixels = 16;
constexpr int min_pixels = 6;
constexpr int max_pixels = 128;
constexpr int max_sample_pixels = 40;

QString from_game(std::string_view cp932) {
    const std::string utf8 = cp932_to_utf8(cp932);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string to_game(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8_to_cp932(std::string_view(utf8.constData(), utf8.size()));
}

std::string host_path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString from_host_path(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QColor colour_of(host::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QRect rect_of(host::Rect area) {
    return QRect(area.x, area.y, area.width, area.height);
}

QString face_for(const std::string& wanted) {
    const QStringList families = QFontDatabase::families();
    const QString face = from_game(wanted);
    if (families.contains(face)) return face;
    for (const QString& fallback : fallback_faces) {
        if (families.contains(fallback)) return fallback;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QString file_filter(const host::FileDialog& dialog) {
    QString name = from_game(dialog.filter_name);
    if (const auto bracket = name.indexOf(" ("); bracket >= 0) name.truncate(bracket);
    return name + " (" + from_game(dialog.pattern) + ")";
}

/// The toolkit's own dialog, since the desktop's would speak the desktop's language; the columns of its list are
/// as wide as what they show, so that a date written the Japanese way is never cut short. The chosen file, if any.
std::optional<std::string> run_file_dialog(QFileDialog& chooser) {
    chooser.setOptions(QFileDialog::DontUseNativeDialog);
    for (QHeaderView* header : chooser.findChildren<QHeaderView*>()) {
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
    return host_path(chooser.selectedFiles().front());
}

QString start_path(const host::FileDialog& dialog) {
    if (!dialog.file.empty()) return from_host_path(dialog.file);
    return from_host_path(dialog.folder);
}

QElapsedTimer& clock() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

/// How many cells the character at the start of a CP932 text takes.
int cells_of(std::string_view text) {
    return text.size() > 1 && is_lead_byte(static_cast<unsigned char>(text[0])) ? 2 : 1;
}

/// The player's sign on the black of the map.
QIcon game_icon() {
    constexpr int size = 32;
    QPixmap picture(size, size);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(size - 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(picture.rect(), Qt::AlignCenter, "@");
    return QIcon(picture);
}

/// A place kept from a desktop whose screens were larger, or that had more of them, may leave a window where it
/// cannot be seen or grabbed by its title. Such a window comes onto the main screen as near to that place as it may.
QPoint reachable_place(QPoint corner, int width) {
    // The part of the window's top edge, with its title, that must lie on a screen.
    constexpr int grip = 40;
    const QRect top_edge(corner, QSize(std::max(width, grip), grip));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(top_edge);
        if (shared.width() >= grip && shared.height() >= grip / 2) return corner;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return corner;
    const QRect area = screen->availableGeometry();
    return {std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - width)),
            std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - grip))};
}

/// Tells when a widget takes the keyboard.
class FocusWatch : public QObject {
public:
    FocusWatch(QObject* parent, std::function<void()> focused) : QObject(parent), focused_(std::move(focused)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) focused_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> focused_;
};

/// The face drawn at a size, as a window draws it.
QFont cell_font(const QString& face, int pixels, bool bold) {
    QFont font(face);
    font.setPixelSize(std::max(pixels, 1));
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

/// A face draws Japanese in cells when it is the face itself that draws, its single-byte characters are all as
/// wide and a double-byte one is exactly two of them.
bool draws_in_cells(const QString& face) {
    const QFont font = cell_font(face, sample_pixels, false);
    if (QFontInfo(font).family() != face) return false;
    const QFontMetrics metrics(font);
    const int narrow = metrics.horizontalAdvance('M');
    return narrow > 0 && metrics.horizontalAdvance('i') == narrow &&
           metrics.horizontalAdvance(QString::fromUtf8("漢")) == 2 * narrow;
}

/// The faces that draw Japanese in cells, the game's own first.
QStringList cell_faces() {
    QStringList faces;
    for (const QString& face : fallback_faces) {
        if (draws_in_cells(face)) faces << face;
    }
    for (const QString& face : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (!faces.contains(face) && draws_in_cells(face)) faces << face;
    }
    return faces;
}

} // namespace

FontChooser::FontChooser(const QFont& current, QWidget* owner) : QDialog(owner) {
    setWindowTitle("フォント");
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
    sample_ = new QLabel("あいうえお 漢字 ＡＢＣ abc 0123 @#.", this);
    sample_->setMinimumHeight(max_sample_pixels * 2);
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
    connect(faces_, &QListWidget::currentRowChanged, this, &FontChooser::show_sample);
    connect(size_, &QSpinBox::valueChanged, this, &FontChooser::show_sample);
    connect(bold_, &QCheckBox::toggled, this, &FontChooser::show_sample);
    show_sample();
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

/// The sample is drawn in the chosen face, no larger than the dialog can hold.
void FontChooser::show_sample() {
    QFont font = chosen();
    font.setPixelSize(std::min(size_->value(), max_sample_pixels));
    sample_->setFont(font);
}

Canvas::Canvas(QtHost& host, int index) : host_(host), index_(index) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
}

void Canvas::grow_image(QSize size) {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size.expandedTo(image_.deviceIndependentSize().toSize());
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && image_.deviceIndependentSize().toSize() == wanted) {
        return;
    }
    QImage grown(wanted * ratio, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::black);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = grown;
}

/// What lay beyond the window's new edges is gone, as on a desktop: if the window grows again, that part comes back
/// black until the game draws there, rather than showing what was drawn before.
void Canvas::forget_beyond(QSize size) {
    const QSize whole = image_.deviceIndependentSize().toSize();
    if (whole.width() <= size.width() && whole.height() <= size.height()) return;
    QPainter painter(&image_);
    painter.fillRect(QRect(size.width(), 0, whole.width() - size.width(), whole.height()), Qt::black);
    painter.fillRect(QRect(0, size.height(), size.width(), whole.height() - size.height()), Qt::black);
}

void Canvas::paintEvent(QPaintEvent* event) {
    grow_image(size());
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, image_,
                      QRectF(area.topLeft() * image_.devicePixelRatio(), area.size() * image_.devicePixelRatio()));
}

void Canvas::resizeEvent(QResizeEvent* event) {
    grow_image(event->size());
    forget_beyond(event->size());
    const int index = index_;
    const QSize size = event->size();
    QWidget* window = host_.top_level(index);
    const host::SizeKind kind = window->isMinimized()   ? host::SizeKind::minimized
                                : window->isMaximized() ? host::SizeKind::maximized
                                                        : host::SizeKind::restored;
    host_.post([index, size, kind](host::Events& events) { events.resized(index, size.width(), size.height(), kind); });
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    const host::KeyEvent key = pc_key_of(*event);
    const int index = index_;
    host_.post([index, key](host::Events& events) { events.key_down(index, key); });
}

void Canvas::inputMethodEvent(QInputMethodEvent* event) {
    const std::string text = to_game(event->commitString());
    const int index = index_;
    if (!text.empty()) host_.post([index, text](host::Events& events) { events.text_input(index, text); });
    event->accept();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    host_.post(
        [index = index_, at](host::Events& events) { events.mouse(index, host::MouseAction::press, at.x(), at.y()); });
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    host_.post(
        [index = index_, at](host::Events& events) { events.mouse(index, host::MouseAction::move, at.x(), at.y()); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    host_.post([index = index_, at](host::Events& events) {
        events.mouse(index, host::MouseAction::release, at.x(), at.y());
    });
}

void Canvas::closeEvent(QCloseEvent* event) {
    event->ignore();
    host_.post([index = index_](host::Events& events) { events.close_requested(index); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    host_.post([](host::Events& events) { events.close_requested(0); });
}

/// Minimizing and restoring change no size, so the state is reported as a size event of its own.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || centralWidget() == nullptr) return;
    const QSize size = centralWidget()->size();
    const host::SizeKind kind = isMinimized()   ? host::SizeKind::minimized
                                : isMaximized() ? host::SizeKind::maximized
                                                : host::SizeKind::restored;
    host_.post([size, kind](host::Events& events) { events.resized(0, size.width(), size.height(), kind); });
}

ScreenSaver::ScreenSaver(QtHost& host) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), host_(host) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ScreenSaver::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), Qt::black);
}

void ScreenSaver::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    host_.post(
        [at](host::Events& events) { events.screen_saver_input(host::SaverInput::pointer_moved, at.x(), at.y()); });
}

void ScreenSaver::mousePressEvent(QMouseEvent*) {
    host_.post([](host::Events& events) { events.screen_saver_input(host::SaverInput::button, 0, 0); });
}

void ScreenSaver::keyPressEvent(QKeyEvent*) {
    host_.post([](host::Events& events) { events.screen_saver_input(host::SaverInput::key, 0, 0); });
}

void ScreenSaver::closeEvent(QCloseEvent* event) {
    event->ignore();
    host_.post([](host::Events& events) { events.screen_saver_input(host::SaverInput::close, 0, 0); });
}

QtHost::QtHost(QLocale desktop) : desktop_(std::move(desktop)) {
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [this](QSessionManager&) {
        if (events_ != nullptr) events_->session_ending();
    });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && state != Qt::ApplicationInactive) return;
        const bool active = state == Qt::ApplicationActive;
        post([active](host::Events& events) { events.activated(active); });
    });
}

QtHost::~QtHost() = default;

void QtHost::post(std::function<void(host::Events&)> event) {
    posted_.push_back(std::move(event));
}

void QtHost::deliver_posted() {
    while (!posted_.empty() && events_ != nullptr) {
        auto event = std::move(posted_.front());
        posted_.pop_front();
        event(*events_);
    }
}

QWidget* QtHost::top_level(int window) const {
    if (window == 0 && main_ != nullptr) return main_;
    return canvases_[window];
}

void QtHost::save_screenshot(const QString& path) const {
    if (main_ != nullptr) {
        main_->grab().save(path);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screen->grabWindow(0).save(path);
    }
}

bool QtHost::create_window(int window, const host::WindowSpec& spec) {
    if (window == 0) {
        main_ = new MainWindow(*this);
        if (canvases_[0] == nullptr) canvases_[0] = new Canvas(*this, 0);
        main_->setCentralWidget(canvases_[0]);
        main_->setWindowTitle(from_game(spec.title));
        main_->setWindowIcon(game_icon());
    } else {
        if (canvases_[window] == nullptr) canvases_[window] = new Canvas(*this, window);
        canvases_[window]->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        canvases_[window]->setWindowTitle(from_game(spec.title));
    }
    const QPoint place = reachable_place({spec.x, spec.y}, spec.client_width);
    top_level(window)->move(place);
    wanted_places_[window] = place;
    unframed_since_[window].invalidate();
    set_client_size(window, spec.client_width, spec.client_height);
    return true;
}

void QtHost::show_window(int window, bool shown, bool maximized) {
    QWidget* widget = top_level(window);
    if (!shown) {
        widget->hide();
    } else if (maximized) {
        widget->showMaximized();
    } else {
        widget->show();
    }
    if (shown) canvases_[window]->setFocus();
}

void QtHost::set_client_size(int window, int width, int height) {
    client_sizes_[window] = QSize(width, height);
    if (window == 0 && main_ != nullptr) {
        const int menu = main_->menuBar() != nullptr ? main_->menuBar()->sizeHint().height() : 0;
        main_->resize(width, height + menu);
    } else {
        canvases_[window]->resize(width, height);
    }
}

void QtHost::set_minimum_client_size(int window, int width, int height) {
    canvases_[window]->setMinimumSize(width, height);
    // The main window takes its terminal's new limit at once, not when its layout next runs, so that a resize that
    // follows may go below the old limit: a smaller font gives a smaller window.
    if (window == 0 && main_ != nullptr && main_->layout() != nullptr) main_->layout()->activate();
}

host::WindowPlace QtHost::window_place(int window) const {
    const QWidget* widget = top_level(window);
    const QRect outer = widget->frameGeometry();
    const QPoint corner = wanted_places_[window].value_or(outer.topLeft());
    return {corner.x(), corner.y(), outer.width(), outer.height(), widget->isMaximized(), widget->isMinimized()};
}

/// A window placed before it was shown may be framed with its inner corner where the outer one was meant to
/// be; once the desktop has drawn the frame, the window is moved back so that a saved layout comes back exactly.
void QtHost::settle_places() {
    for (std::size_t window = 0; window < wanted_places_.size(); ++window) {
        if (!wanted_places_[window]) continue;
        QWidget* widget = top_level(static_cast<int>(window));
        if (widget == nullptr || !widget->isVisible() || widget->isMaximized()) continue;
        const QRect outer = widget->frameGeometry();
        if (outer != widget->geometry()) {
            if (outer.topLeft() != *wanted_places_[window]) widget->move(*wanted_places_[window]);
            wanted_places_[window].reset();
            continue;
        }
        // Until the frame is drawn the outer corner is the inner one, so the place cannot be judged yet; a
        // desktop that draws no frames leaves the window where it was put.
        QElapsedTimer& unframed = unframed_since_[window];
        if (!unframed.isValid()) unframed.start();
        if (unframed.hasExpired(frame_wait_ms)) wanted_places_[window].reset();
    }
}

void QtHost::set_keep_on_top(int window, bool on_top) {
    QWidget* widget = top_level(window);
    const bool shown = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    if (shown) widget->show();
}

void QtHost::raise_window(int window) {
    top_level(window)->raise();
    top_level(window)->activateWindow();
}

void QtHost::fill(int window, host::Rect area, host::Rgb colour) {
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    painter.fillRect(rect_of(area), colour_of(colour));
    canvas->update(rect_of(area));
}

void QtHost::frame(int window, host::Rect area, host::Rgb colour) {
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    painter.setPen(colour_of(colour));
    painter.drawRect(QRect(area.x, area.y, area.width - 1, area.height - 1));
    canvas->update(rect_of(area));
}

void QtHost::invert(int window, host::Rect area) {
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(rect_of(area), Qt::white);
    canvas->update(rect_of(area));
}

void QtHost::draw_text(int window, host::Rect clip, int x, int y, int cell_width, std::string_view cp932,
                       host::Rgb colour, bool transparent, host::Rgb background) {
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    painter.setClipRect(rect_of(clip));
    if (!transparent) painter.fillRect(rect_of(clip), colour_of(background));
    painter.setFont(canvas->font);
    painter.setPen(colour_of(colour));
    // Each character starts at its own cell, so that a double-byte one takes exactly two.
    for (std::size_t i = 0; i < cp932.size();) {
        const int cells = cells_of(cp932.substr(i));
        const std::string_view character = cp932.substr(i, cells);
        if (character != " ") painter.drawText(x, y + canvas->ascent, from_game(character));
        x += cells * cell_width;
        i += cells;
    }
    canvas->update(rect_of(clip));
}

host::ImageId QtHost::add_image(const host::Pixels& pixels) {
    QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels.width; ++x) line[x] = 0xFF000000U | pixels.rgb[std::size_t(y) * pixels.width + x];
    }
    images_.push_back(image);
    return static_cast<host::ImageId>(images_.size() - 1);
}

std::optional<host::Pixels> QtHost::read_bitmap(const std::string& path) const {
    QImageReader reader(from_host_path(path), "bmp");
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    host::Pixels pixels{image.width(), image.height(), {}};
    pixels.rgb.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(line[x] & 0xFFFFFFU);
    }
    return pixels;
}

void QtHost::draw_image(int window, host::ImageId image, host::Rect source, host::Rect target, host::Blend blend) {
    if (image < 0 || image >= static_cast<int>(images_.size())) return;
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    constexpr QPainter::CompositionMode modes[] = {QPainter::CompositionMode_Source,
                                                   QPainter::RasterOp_SourceAndDestination,
                                                   QPainter::RasterOp_SourceOrDestination};
    painter.setCompositionMode(modes[static_cast<int>(blend)]);
    painter.drawImage(rect_of(target), images_[image], rect_of(source));
    canvas->update(rect_of(target));
}

/// Qt draws in true colour on every screen it supports: there are no palettes to build or map.
host::Display QtHost::display() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QRect available = screen->availableGeometry();
    return {.bits_per_pixel = screen->depth(),
            .palette_based = false,
            .available_width = available.width(),
            .available_height = available.height()};
}

std::optional<host::PaletteId> QtHost::create_palette(const std::vector<host::Rgb>&) {
    return std::nullopt;
}

void QtHost::delete_palette(host::PaletteId) {}

int QtHost::select_palette(int, host::PaletteId, bool) {
    return 0;
}

bool QtHost::create_screen_saver(std::string_view title) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return false;
    if (screen_saver_ == nullptr) screen_saver_ = new ScreenSaver(*this);
    screen_saver_->setWindowTitle(from_game(title));
    screen_saver_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    screen_saver_->setGeometry(screen->geometry());
    screen_saver_->showMaximized();
    screen_saver_->lower();
    return true;
}

void QtHost::destroy_screen_saver() {
    // Events reach the front end only after Qt's handlers have returned, so the window can go at once.
    delete screen_saver_;
    screen_saver_ = nullptr;
}

std::optional<host::FontCell> QtHost::set_window_font(int window, const host::FontRequest& request) {
    Canvas* canvas = canvases_[window];
    if (canvas == nullptr) {
        canvases_[window] = canvas = new Canvas(*this, window);
    }
    const QFont font = cell_font(face_for(request.face), request.height, request.weight >= bold_weight);
    const QFontMetrics metrics(font);
    // A double-byte character must fit two cells.
    const int wide = (metrics.horizontalAdvance(QString::fromUtf8("漢")) + 1) / 2;
    canvas->font = font;
    canvas->ascent = metrics.ascent();
    canvas->cell_width = std::max(metrics.horizontalAdvance('M'), wide);
    return host::FontCell{to_game(font.family()), canvas->cell_width, metrics.height()};
}

bool QtHost::choose_font(int window, host::FontRequest& request) {
    const std::optional<QFont> font = FontChooser(canvases_[window]->font, top_level(window)).choose();
    if (!font) return false;
    request.face = to_game(font->family());
    request.height = font->pixelSize();
    request.width = 0;
    request.weight = font->bold() ? 700 : 400;
    return true;
}

void QtHost::fill_menu(QWidget* menu, const std::vector<host::MenuItem>& items) {
    for (const host::MenuItem& item : items) {
        if (!item.items.empty()) {
            QMenu* sub = new QMenu(from_game(item.label), menu);
            fill_menu(sub, item.items);
            menu->addAction(sub->menuAction());
            continue;
        }
        if (item.command == 0) {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            menu->addAction(separator);
            continue;
        }
        auto* action = new QAction(from_game(item.label), menu);
        action->setCheckable(item.checkable);
        const int command = item.command;
        QObject::connect(action, &QAction::triggered, [this, command] {
            post([command](host::Events& events) { events.menu_command(command); });
            take_keys_from_menu_bar_soon();
        });
        actions_[command] = action;
        menu->addAction(action);
    }
}

/// A menu closed with Escape leaves the menu bar holding the keyboard with its title lit, one entered from the
/// keyboard twice over may keep it after its command has run, and a dialog opened from a menu gives it back to the
/// bar when it closes, so that the keys typed next reach neither the bar nor the game. Once no menu is open any
/// more, the main window's terminal takes them back.
void QtHost::take_keys_from_menu_bar() {
    if (main_ == nullptr || canvases_[0] == nullptr || QApplication::activePopupWidget() != nullptr) return;
    if (QApplication::focusWidget() != main_->menuBar()) return;
    canvases_[0]->setFocus(Qt::OtherFocusReason);
}

/// When the toolkit has finished opening or closing what it is at.
void QtHost::take_keys_from_menu_bar_soon() {
    QTimer::singleShot(0, main_, [this] { take_keys_from_menu_bar(); });
}

void QtHost::set_menu(const std::vector<host::MenuItem>& menus) {
    QMenuBar* bar = main_->menuBar();
    bar->installEventFilter(new FocusWatch(bar, [this] { take_keys_from_menu_bar_soon(); }));
    for (const host::MenuItem& top : menus) {
        QMenu* menu = bar->addMenu(from_game(top.label));
        fill_menu(menu, top.items);
        QObject::connect(menu, &QMenu::aboutToShow, [this] {
            if (events_ != nullptr) events_->menu_opening();
        });
        // However the menu closes, by Escape, a click elsewhere or a command, the next key goes to the game.
        QObject::connect(menu, &QMenu::aboutToHide, [this] { take_keys_from_menu_bar_soon(); });
    }
    // The bar is taller with its menus than without: the window takes its height now, before it is shown.
    set_client_size(0, client_sizes_[0].width(), client_sizes_[0].height());
}

void QtHost::set_menu_item(int command, bool enabled, bool checked) {
    const auto found = actions_.find(command);
    if (found == actions_.end()) return;
    found->second->setEnabled(enabled);
    if (found->second->isCheckable()) found->second->setChecked(checked);
}

void QtHost::pump_events(bool wait) {
    if (wait && posted_.empty()) {
        // A signal does not end the toolkit's wait, so the wait ends now and then for the game to act on one.
        QTimer::singleShot(signal_check_ms, qApp, [] {});
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    settle_places();
    deliver_posted();
}

std::optional<std::string> QtHost::open_file(const host::FileDialog& dialog) {
    QFileDialog chooser(main_, from_game(dialog.title), start_path(dialog), file_filter(dialog));
    chooser.setFileMode(QFileDialog::ExistingFile);
    return run_file_dialog(chooser);
}

std::optional<std::string> QtHost::save_file(const host::FileDialog& dialog) {
    QFileDialog chooser(main_, from_game(dialog.title), start_path(dialog), file_filter(dialog));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(from_game(dialog.default_suffix));
    return run_file_dialog(chooser);
}

void QtHost::message_box(std::string_view caption, std::string_view text, bool owned) {
    QMessageBox::warning(owned ? main_ : nullptr, from_game(caption), from_game(text));
}

void QtHost::set_clipboard_text(std::string_view cp932) {
    QGuiApplication::clipboard()->setText(from_game(cp932));
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(from_game(cp932), QClipboard::Selection);
    }
}

bool QtHost::play_sound(const std::string& path) {
    // Without a sound device the game is simply silent.
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    auto& effect = sounds_[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(from_host_path(path)));
    }
    effect->play();
    return true;
}

void QtHost::beep() {
    QApplication::beep();
}

bool QtHost::open_with_desktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(from_host_path(path)));
}

bool QtHost::japanese_keyboard() const {
    return desktop_.language() == QLocale::Japanese;
}

std::uint64_t QtHost::milliseconds() const {
    return static_cast<std::uint64_t>(clock().elapsed());
}

void QtHost::sleep(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace qt_host
