// The program's window closed by its close box while a scale plays, on a machine with one
// busy process per core. The close comes as a window manager sends it: a WM_DELETE_WINDOW
// message to the top-level window, after a real click on Listen through the X server's test
// extension.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// The main window's client area, fixed in twips (15 to a pixel), sits below the menu bar
// at the window's bottom; Listen's button is centred at (13320 + 975 / 2, 480 + 350 / 2).
constexpr int kClientHeight = 8775 / 15;
constexpr int kListenX = (13320 + 975 / 2) / 15;
constexpr int kListenY = (480 + 350 / 2) / 15;

class XServer {
public:
    explicit XServer(const QString& name)
        : m_display(XOpenDisplay(name.toLocal8Bit().constData()))
    {
    }
    ~XServer()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ::Display* get() const { return m_display; }

    // The viewable top-level window of the process that takes WM_DELETE_WINDOW.
    Window mainWindowOf(qint64 pid) const
    {
        const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        const Atom deleteAtom = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
        Window root = DefaultRootWindow(m_display);
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(m_display, root, &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            const Window w = children[i];
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, w, &attributes)
                || attributes.map_state != IsViewable)
                continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(m_display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                    &items, &after, &data)
                    != Success
                || !data)
                continue;
            const qint64 owner = items == 1 ? qint64(*reinterpret_cast<unsigned long*>(data)) : -1;
            XFree(data);
            if (owner != pid)
                continue;
            Atom* protocols = nullptr;
            int n = 0;
            if (XGetWMProtocols(m_display, w, &protocols, &n)) {
                for (int k = 0; k < n; ++k) {
                    if (protocols[k] == deleteAtom)
                        found = w;
                }
                XFree(protocols);
            }
        }
        if (children)
            XFree(children);
        return found;
    }

    QRect geometryOf(Window w) const
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, w, &attributes))
            return {};
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, w, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return { x, y, attributes.width, attributes.height };
    }

    void click(QPoint at) const
    {
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, 20);
        XFlush(m_display);
    }

    // What a window manager sends when the close box is clicked.
    void requestClose(Window w) const
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, w, False, NoEventMask, &event);
        XFlush(m_display);
    }

private:
    ::Display* m_display;
};

// One process per core that spins until it is killed.
class BusyMachine {
public:
    BusyMachine()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral("/bin/sh"),
                { QStringLiteral("-c"), QStringLiteral("while :; do :; done") });
            if (p->waitForStarted(5000))
                m_spinners.push_back(std::move(p));
        }
    }
    ~BusyMachine()
    {
        for (auto& p : m_spinners) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    int count() const { return int(m_spinners.size()); }

private:
    std::vector<std::unique_ptr<QProcess>> m_spinners;
};

// True once the process has a playback stream on the sound server.
bool playsSound(qint64 pid)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("sink-inputs") });
    if (!pactl.waitForFinished(10000))
        return false;
    const QString out = QString::fromUtf8(pactl.readAllStandardOutput());
    const QRegularExpression owner(QStringLiteral("application\\.process\\.id = \"%1\"").arg(pid));
    return out.contains(owner);
}

} // namespace

class CloseRequestTest : public QObject {
    Q_OBJECT

private slots:
    void closeBoxDuringListenEndsTheProgramOnABusyMachine()
    {
        const QString displayName = qEnvironmentVariable("GAMUTOR_TEST_DISPLAY");
        if (displayName.isEmpty())
            QSKIP("GAMUTOR_TEST_DISPLAY is not set: the test command starts the virtual display");
        if (qEnvironmentVariableIsEmpty("GAMUTOR_TEST_PULSE"))
            QSKIP("GAMUTOR_TEST_PULSE is not set: the test command starts the sound server");
        const QString program = qEnvironmentVariable("GAMUTOR_PROGRAM_DIR") + "/gamutor";
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        XServer display(displayName);
        QVERIFY2(display.get(), qPrintable(displayName));
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        QVERIFY2(XTestQueryExtension(display.get(), &event, &error, &major, &minor),
            "the X server has no test extension");

        const int tries = qEnvironmentVariableIntValue("GAMUTOR_CLOSE_TRIES") > 0
            ? qEnvironmentVariableIntValue("GAMUTOR_CLOSE_TRIES")
            : 10;
        BusyMachine busy;
        QCOMPARE(busy.count(), QThread::idealThreadCount());
        QStringList lost;
        for (int attempt = 1; attempt <= tries; ++attempt) {
            QProcess gamutor;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), displayName);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            gamutor.setProcessEnvironment(env);
            gamutor.setWorkingDirectory(QDir::tempPath());
            gamutor.start(program, {});
            QVERIFY2(gamutor.waitForStarted(10000), qPrintable(gamutor.errorString()));

            // Start-up and the first note may take long here: only the close is timed.
            Window window = 0;
            QElapsedTimer waited;
            waited.start();
            while (!window && waited.elapsed() < 60000 && gamutor.state() == QProcess::Running) {
                QTest::qWait(100);
                window = display.mainWindowOf(gamutor.processId());
            }
            QVERIFY2(window, "the program's window did not appear");
            const QRect frame = display.geometryOf(window);
            const QPoint listen
                = frame.topLeft() + QPoint(kListenX, frame.height() - kClientHeight + kListenY);
            waited.restart();
            bool playing = false;
            while (!playing && waited.elapsed() < 60000 && gamutor.state() == QProcess::Running) {
                display.click(listen);
                for (int i = 0; i < 20 && !playing; ++i) {
                    QTest::qWait(100);
                    playing = playsSound(gamutor.processId());
                }
            }
            QVERIFY2(playing, "Listen did not start a sound");
            QTest::qWait(1500);
            QCOMPARE(gamutor.state(), QProcess::Running);

            QElapsedTimer closing;
            closing.start();
            display.requestClose(window);
            const bool ended = gamutor.waitForFinished(2000);
            const qint64 closedAfter = closing.elapsed();
            if (!ended) {
                lost << QStringLiteral("try %1: still running 2 s after the close").arg(attempt);
                gamutor.kill();
                gamutor.waitForFinished(5000);
            } else if (gamutor.exitStatus() != QProcess::NormalExit || gamutor.exitCode() != 0) {
                lost << QStringLiteral("try %1: ended with status %2 (%3)")
                            .arg(attempt)
                            .arg(gamutor.exitCode())
                            .arg(gamutor.exitStatus() == QProcess::NormalExit ? "exit" : "crash");
            }
            qInfo("try %d of %d beside %d busy processes: %s after %lld ms", attempt, tries,
                busy.count(), ended && gamutor.exitCode() == 0 ? "ended" : "LOST", closedAfter);
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(CloseRequestTest)
#include "closerequest_test.moc"
