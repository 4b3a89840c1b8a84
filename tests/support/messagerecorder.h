#pragma once

#include <QStringList>
#include <QVector>
#include <memory>

#include "platform/messageservice.h"

namespace gamutor {

// Keeps every message and answers from a script; an empty script answers with the
// message's default button (OK, or Yes for Yes/No with no other default).
class MessageRecorder : public MessageService {
public:
    MessageButton show(const Message& message) override;

    void answer(MessageButton button) { m_script.push_back(button); }
    const QVector<Message>& recorded() const { return m_recorded; }
    QStringList texts() const;
    void clear()
    {
        m_recorded.clear();
        m_script.clear();
    }

private:
    QVector<Message> m_recorded;
    QVector<MessageButton> m_script;
};

// Installs a recorder for the lifetime of the object and restores the previous service.
class ScopedMessageRecorder {
public:
    ScopedMessageRecorder();
    ~ScopedMessageRecorder();
    MessageRecorder& operator*() { return *m_recorder; }
    MessageRecorder* operator->() { return m_recorder; }

private:
    MessageRecorder* m_recorder;
    std::unique_ptr<MessageService> m_previous;
};

} // namespace gamutor
