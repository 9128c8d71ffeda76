/*
 * Asks for a firmware image and puts the answer into the field, the OK button and the request.
 */
#include "firmwarefilechoice.h"

#include "firmwarestartfolder.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

void choose_Firmware_File(QDialog* dialog, const QString& caption, _tFirmwareDownloadParam* request,
                          QLineEdit* pathField, QPushButton* ok)
{
    const QString startFolder = firmware_Start_Folder(mounted_Volume_Lister()());
    const QString path = QFileDialog::getOpenFileName(dialog, caption, startFolder,
                                                      QStringLiteral("*.lod ; *.LOD ; *.bin ; *.mfb ; *.MFB"));
    // Cancelling returns an empty path, which clears an earlier choice in all three places and
    // disables OK.
    pathField->setText(path);
    ok->setEnabled(!path.isEmpty());
    request->filePath = path;
}
