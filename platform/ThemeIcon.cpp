/*
 * Builds icons whose theme lookup is postponed. ThemeIcon wraps a LazyThemeIconEngine, and each
 * drawing or measuring call goes through icon(). On first use, icon() resolves the theme's icon or
 * the PNG fallback and caches it in m_icon. A clone copies that cache, so a copy made after the
 * lookup does not repeat it.
 */
#include "platform/ThemeIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <optional>

namespace {

class LazyThemeIconEngine final : public QIconEngine {
public:
    LazyThemeIconEngine(const QString& name, const QString& fallbackPicture)
        : m_name(name)
        , m_fallbackPicture(fallbackPicture)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return m_fallbackPicture.isEmpty() && icon().isNull(); }
    QString iconName() override { return m_name; }
    QString key() const override { return QStringLiteral("LazyThemeIconEngine"); }
    QIconEngine* clone() const override { return new LazyThemeIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!m_icon) {
            QIcon themed = QIcon::fromTheme(m_name);
            // A theme entry with no sizes counts as missing. Without a fallback, the null icon is
            // still cached, so the lookup is never retried.
            if ((themed.isNull() || themed.availableSizes().isEmpty()) && !m_fallbackPicture.isEmpty())
                // Named as PNG, so no image plugin is loaded to guess it.
                themed = QIcon(QPixmap(m_fallbackPicture, "PNG"));
            m_icon = themed;
        }
        return *m_icon;
    }

    QString m_name;
    QString m_fallbackPicture;
    std::optional<QIcon> m_icon;  // the theme's or the fallback, once looked up
};

}  // namespace

QIcon ThemeIcon(const QString& name, const QString& fallbackPicture)
{
    // The returned QIcon owns the engine and deletes it.
    return QIcon(new LazyThemeIconEngine(name, fallbackPicture));
}
