#pragma once

#include <QLabel>

namespace vorsani {

// A picture or text that reacts to a click, as the toolbar icons and the links do.
// A disabled one ignores clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace vorsani
