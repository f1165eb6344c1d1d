// The windowed game.

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

#include "core/process.h"
#include "platform/front_end.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screen_reports.h"

namespace {

bool has_display() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

/// Qt's own complaints stay quiet; one that it cannot survive ends the program with a single line.
void report_qt_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quellmire: cannot open a window (%s)\n",
                     message.section('\n', 0, 0).toUtf8().constData());
        _exit(EXIT_FAILURE);
    }
    if (std::getenv("QUELLMIRE_QT_MESSAGES") != nullptr) std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

/// The toolkit takes its own locale from the environment once, while it starts, and its dialogs lay out dates and
/// sizes in it; so it starts in a Japanese one whatever the desktop's language. Then the environment, which the
/// programs opened from the game inherit, and the C library's locale are the desktop's again, as the toolkit sets
/// it while it starts.
class JapaneseToolkitStart {
public:
    JapaneseToolkitStart()
        : desktop_all_(qEnvironmentVariableIsSet(all_categories) ? std::optional(qgetenv(all_categories))
                                                                 : std::nullopt) {
        qputenv(all_categories, "ja_JP.UTF-8");
    }
    JapaneseToolkitStart(const JapaneseToolkitStart&) = delete;
    JapaneseToolkitStart& operator=(const JapaneseToolkitStart&) = delete;

    /// Once the toolkit has started; the desktop's own locale.
    QLocale give_back_the_desktops() const {
        if (desktop_all_) {
            qputenv(all_categories, *desktop_all_);
        } else {
            qunsetenv(all_categories);
        }
        std::setlocale(LC_ALL, "");
        return desktop_locale();
    }

private:
    static constexpr const char* all_categories = "LC_ALL";

    /// As the toolkit names the language of the desktop: the locale of all categories, else of messages, else the
    /// default one; unless that is the plain C locale, the first of the languages the player prefers comes first.
    static QLocale desktop_locale() {
        QString name;
        for (const char* variable : {all_categories, "LC_MESSAGES", "LANG"}) {
            name = qEnvironmentVariable(variable);
            if (!name.isEmpty()) break;
        }
        if (name.isEmpty() || name == "C" || name == "POSIX") return QLocale::c();
        const QString preferred = qEnvironmentVariable("LANGUAGE").section(':', 0, 0);
        return QLocale(preferred.isEmpty() ? name : preferred);
    }

    std::optional<QByteArray> desktop_all_;
};

/// The game speaks Japanese whatever the desktop's language, and so do the toolkit's own dialogs and buttons.
void speak_japanese(QApplication& application) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&application);
    if (translator->load(japanese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

} // namespace

int main(int argc, char** argv) {
    install_out_of_memory_handler();
    if (!has_display()) {
        std::fprintf(stderr, "quellmire: no display to open a window on (DISPLAY is not set)\n");
        return EXIT_FAILURE;
    }
    qInstallMessageHandler(report_qt_message);
    const JapaneseToolkitStart japanese_start;
    QApplication application(argc, argv);
    const QLocale desktop = japanese_start.give_back_the_desktops();
    application.setApplicationName("quellmire");
    speak_japanese(application);

    qt_host::QtHost host(desktop);
    answer_reports(host);
    const std::string program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    const std::string savefile = argc > 1 ? argv[1] : "";
    run_front_end(host, program, savefile);
}
