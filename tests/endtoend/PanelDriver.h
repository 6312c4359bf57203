// Drives GNUstep's real open panel from inside its modal loop, as a person
// at the panel would: opens a folder in the panel's browser, clicks a file
// in the folder's column and presses OK.
#ifndef PANELDRIVER_H
#define PANELDRIVER_H

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace paneldriver {

// What the panel showed while it was driven.
struct PanelSeen
{
    bool ran = false; // a modal open panel was found and driven
    bool endedByDriver = false; // OK was pressed; false if the run had to be aborted
    QStringList allowedFileTypes;
    QStringList listed; // the folder's column in the browser, top to bottom
    QString selected; // the browser's path once the click was made
};

// The next open panel that runs modally is driven: its browser opens
// `folder`, the entry named `fileName` is clicked, `whileShown` runs (the
// panel drawn, with the file selected), and OK is pressed, once `okWhen`
// holds where one is given. A panel that does not end in time is aborted.
void chooseInNextOpenPanel(const QString &folder, const QString &fileName, std::function<void()> whileShown = {},
                           std::function<bool()> okWhen = {});

// What the last driven panel showed; stops driving.
PanelSeen lastPanel();

// The platform's recent-documents list, read from the shared document
// controller itself.
QStringList platformRecentDocuments();

} // namespace paneldriver

#endif // PANELDRIVER_H
