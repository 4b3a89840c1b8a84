#include "messagerecorder.h"

namespace gamutor {

MessageButton MessageRecorder::show(const Message& message)
{
    m_recorded.push_back(message);
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    if (message.buttons == MessageButtons::YesNo && message.defaultButton == MessageButton::Ok)
        return MessageButton::Yes;
    return message.defaultButton;
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const auto& m : m_recorded)
        out << m.text;
    return out;
}

ScopedMessageRecorder::ScopedMessageRecorder()
{
    auto recorder = std::make_unique<MessageRecorder>();
    m_recorder = recorder.get();
    m_previous = setMessageService(std::move(recorder));
}

ScopedMessageRecorder::~ScopedMessageRecorder()
{
    setMessageService(std::move(m_previous));
}

} // namespace gamutor
