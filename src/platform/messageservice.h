#pragma once

#include <QString>
#include <QVector>
#include <memory>

namespace gamutor {

enum class MessageIcon { None, Critical, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageButton { Ok, Cancel, Yes, No };

inline const QString kAppTitle = QStringLiteral("Gamutor");

struct Message {
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Default button; when unset the first button of the set.
    MessageButton defaultButton = MessageButton::Ok;
    QString title = kAppTitle;
};

// Where every message box of the program goes. Production shows a QMessageBox; tests
// install a MessageRecorder so that no test blocks on a modal box.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageButton show(const Message& message) = 0;
};

// The service in force. Never null: a QMessageBox service until another is installed.
MessageService& messages();
// Installs a service (nullptr restores the QMessageBox one); returns the previous one.
std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service);

// Shorthands for the common cases.
MessageButton showMessage(const QString& text, MessageIcon icon = MessageIcon::None,
    MessageButtons buttons = MessageButtons::Ok, const QString& title = kAppTitle,
    MessageButton defaultButton = MessageButton::Ok);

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
