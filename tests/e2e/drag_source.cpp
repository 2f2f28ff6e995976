// A small window that drags the files named on its command line, as a file manager would: a press on it
// starts the drag. Its face is one plain colour, so a test finds it on the screen by its picture.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> files) : files_(std::move(files))
    {
        setWindowTitle("drag source");
        setFixedSize(Side, Side);
    }
    static constexpr int Side = 64;
    static constexpr QRgb Face = qRgb(255, 0, 255);

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgb(Face)); }
    void mousePressEvent(QMouseEvent*) override
    {
        auto* files = new QMimeData;
        files->setUrls(files_);
        auto* drag = new QDrag(this);
        drag->setMimeData(files);
        drag->exec(Qt::CopyAction);
    }

private:
    QList<QUrl> files_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QList<QUrl> files;
    for (const QString& path : app.arguments().mid(1)) files << QUrl::fromLocalFile(path);
    DragSource source(files);
    source.show();
    return app.exec();
}
