#include "fakeaudiooutput.h"

#include <QMap>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace gamutor {

namespace {
class FakeAudioDevice;
}

struct FakeAudioBackend::State {
    struct Device {
        QPointer<QObject> object;
        FakeAudioDevice* device = nullptr; // valid while `object` is
        bool open = true;
        bool playing = false;
        int writes = 0;
        QByteArray lastWrite;
        QByteArray bytes;
        wav::WaveFormat format;
    };
    QMap<int, Device> devices;
    QVector<Event> events;
    int nextId = 1;
    bool failOpen = false;
    bool failWrite = false;
    bool autoFinish = false;
    std::uint64_t clock = 0;
    int releases = 0;
    FakeAudioBackend::WriteHook onWrite;
};

namespace {

class FakeAudioDevice : public AudioOutputDevice {
public:
    FakeAudioDevice(std::shared_ptr<FakeAudioBackend::State> state, int id)
        : m_state(std::move(state))
        , m_id(id)
    {
    }

    ~FakeAudioDevice() override
    {
        auto& dev = m_state->devices[m_id];
        dev.open = false;
        dev.playing = false;
        m_state->events.push_back({ FakeAudioBackend::Kind::Close, m_id, 0 });
    }

    bool playAt(std::uint64_t at) override
    {
        auto& dev = m_state->devices[m_id];
        if (m_state->failWrite || dev.playing || !dev.open)
            return false;
        dev.playing = true;
        const int write = ++dev.writes;
        dev.lastWrite = dev.bytes;
        m_state->events.push_back({ FakeAudioBackend::Kind::Write, m_id, dev.bytes.size(), at });
        if (m_state->autoFinish) {
            QTimer::singleShot(0, this, [this, write] {
                if (m_state->devices[m_id].writes == write)
                    complete();
            });
        }
        emit started(std::max(at, m_state->clock), 0);
        if (m_state->onWrite)
            m_state->onWrite(m_id, this, m_state->devices[m_id].lastWrite);
        return true;
    }

    void reset() override { stopAt(0); }

    void stopAt(std::uint64_t at) override
    {
        m_state->events.push_back({ FakeAudioBackend::Kind::Reset, m_id, 0, at });
        complete();
    }

    bool isPlaying() const override { return m_state->devices[m_id].playing; }

    bool complete()
    {
        auto& dev = m_state->devices[m_id];
        if (!dev.playing)
            return false;
        dev.playing = false;
        emit bufferDone();
        return true;
    }

private:
    std::shared_ptr<FakeAudioBackend::State> m_state;
    int m_id;
};

} // namespace

FakeAudioBackend::FakeAudioBackend()
    : d(std::make_shared<State>())
{
}

FakeAudioBackend::~FakeAudioBackend() = default;

std::unique_ptr<AudioOutputDevice> FakeAudioBackend::open(
    const wav::WaveFormat& format, const std::uint8_t* data, std::size_t length)
{
    if (d->failOpen)
        return nullptr;
    const int id = d->nextId++;
    auto device = std::make_unique<FakeAudioDevice>(d, id);
    auto& entry = d->devices[id];
    entry.object = device.get();
    entry.device = device.get();
    entry.format = format;
    entry.bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(length));
    d->events.push_back({ Kind::Open, id, 0 });
    return device;
}

std::uint64_t FakeAudioBackend::frameClock() const
{
    return d->clock;
}

void FakeAudioBackend::release()
{
    ++d->releases;
}

void FakeAudioBackend::advanceClock(std::uint64_t frames)
{
    d->clock += frames;
}

int FakeAudioBackend::releaseCount() const
{
    return d->releases;
}

void FakeAudioBackend::setFailOpen(bool on)
{
    d->failOpen = on;
}
void FakeAudioBackend::setFailWrite(bool on)
{
    d->failWrite = on;
}
void FakeAudioBackend::setAutoFinish(bool on)
{
    d->autoFinish = on;
}

void FakeAudioBackend::setOnWrite(WriteHook hook)
{
    d->onWrite = std::move(hook);
}

bool FakeAudioBackend::finish(int device)
{
    auto it = d->devices.find(device);
    if (it == d->devices.end() || !it->object)
        return false;
    return it->device->complete();
}

int FakeAudioBackend::finishAll()
{
    int n = 0;
    for (int id : playingDevices())
        n += finish(id) ? 1 : 0;
    return n;
}

QVector<int> FakeAudioBackend::playingDevices() const
{
    QVector<int> out;
    for (auto it = d->devices.cbegin(); it != d->devices.cend(); ++it) {
        if (it->object && it->playing)
            out.push_back(it.key());
    }
    return out;
}

bool FakeAudioBackend::isOpen(int device) const
{
    auto it = d->devices.constFind(device);
    return it != d->devices.cend() && it->open && it->object;
}

QByteArray FakeAudioBackend::lastWrite(int device) const
{
    return d->devices.value(device).lastWrite;
}

wav::WaveFormat FakeAudioBackend::formatOf(int device) const
{
    return d->devices.value(device).format;
}

const QVector<FakeAudioBackend::Event>& FakeAudioBackend::events() const
{
    return d->events;
}

QVector<FakeAudioBackend::Event> FakeAudioBackend::eventsOf(Kind kind) const
{
    QVector<Event> out;
    for (const auto& e : d->events) {
        if (e.kind == kind)
            out.push_back(e);
    }
    return out;
}

int FakeAudioBackend::openCount() const
{
    return d->nextId - 1;
}

void FakeAudioBackend::clearEvents()
{
    d->events.clear();
}

ScopedFakeAudio::ScopedFakeAudio()
{
    auto fake = std::make_unique<FakeAudioBackend>();
    m_fake = fake.get();
    m_previous = setAudioBackend(std::move(fake));
}

ScopedFakeAudio::~ScopedFakeAudio()
{
    setAudioBackend(std::move(m_previous));
}

} // namespace gamutor
