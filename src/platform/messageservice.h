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
// install a recorder of their own so that no test blocks on a modal box.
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

} // namespace gamutor
