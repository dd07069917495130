// SPDX-License-Identifier: GPL-3.0-or-later
// quirvantor-plot: draws a sweep of quirvantor-cli into an SVG or PNG file,
// on the offscreen platform, so that it needs no display. The command-line
// program runs it only for --plot and streams the points to its input:
//   quirvantor-plot FILE TITLE de|en X-TITLE CPU-TITLE BUS-TITLE CPU PCI AGP NOMINAL ABOVE SWITCH
// then one line per point: the series (c, p, a for the processor, PCI and
// AGP clocks, P and A for a PCI or AGP divider switch), x and y.
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "calc/cpu.h"

namespace {

// Qt's own messages, printed only when the plot fails.
QStringList messages;

void Keep(QtMsgType, const QMessageLogContext&, const QString& message) { messages.append(message); }

struct Axes {
  QValueAxis* x;
  QValueAxis* cpu;
  QValueAxis* bus;
};

void Attach(QChart& chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
  chart.addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// Ticks at round numbers, 1, 2 or 5 times a power of ten, about six of them
// over low..high, labelled with as many decimals as the interval has.
void RoundTicks(QValueAxis* axis, double low, double high) {
  const double rough = (high - low) / 6;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double fraction = rough / power;
  const double interval = (fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10) * power;
  axis->setRange(low, high);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(interval);
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(interval) + 1e-9)));
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

// The points of a line that carry it: a point is left out where the line
// without it passes within tolerance of it (Douglas-Peucker), in units of
// scale, so that a straight stretch needs only its ends.
QList<QPointF> Simplify(const QList<QPointF>& points, QPointF scale, double tolerance) {
  if (points.size() < 3) return points;
  std::vector<bool> keep(static_cast<std::size_t>(points.size()), false);
  keep.front() = keep.back() = true;
  std::vector<std::pair<qsizetype, qsizetype>> stretches{{0, points.size() - 1}};
  const auto at = [&](qsizetype i) { return QPointF(points[i].x() * scale.x(), points[i].y() * scale.y()); };
  while (!stretches.empty()) {
    const auto [first, last] = stretches.back();
    stretches.pop_back();
    const QPointF a = at(first), b = at(last);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    double worst = -1;
    qsizetype worstAt = -1;
    for (qsizetype i = first + 1; i < last; ++i) {
      const QPointF p = at(i) - a;
      const double distance = length > 0 ? std::abs(d.x() * p.y() - d.y() * p.x()) / length : std::hypot(p.x(), p.y());
      if (distance > worst) {
        worst = distance;
        worstAt = i;
      }
    }
    if (worst > tolerance) {
      keep[static_cast<std::size_t>(worstAt)] = true;
      stretches.push_back({first, worstAt});
      stretches.push_back({worstAt, last});
    }
  }
  QList<QPointF> kept;
  for (qsizetype i = 0; i < points.size(); ++i)
    if (keep[static_cast<std::size_t>(i)]) kept.append(points[i]);
  return kept;
}

// The stretch of a bus clock above its nominal value, shaded.
void ShadeAbove(QChart& chart, const Axes& axes, const QList<QPointF>& clock, double nominal, QColor colour,
                const QString& name) {
  // The area does not own its bounds: they are its children.
  auto* area = new QAreaSeries;
  auto* upper = new QLineSeries(area);
  auto* lower = new QLineSeries(area);
  for (const QPointF& point : clock) upper->append(point.x(), std::max(point.y(), nominal));
  if (!clock.isEmpty()) lower->append({{clock.front().x(), nominal}, {clock.back().x(), nominal}});
  area->setUpperSeries(upper);
  area->setLowerSeries(lower);
  area->setName(name);
  colour.setAlpha(60);
  area->setBrush(colour);
  area->setPen(Qt::NoPen);
  Attach(chart, area, axes.x, axes.bus);
}

bool Save(QGraphicsScene& scene, const QRectF& area, const QString& file, const QString& title) {
  // Written aside and moved into place once whole: never a half-written plot.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(area.size().toSize());
    svg.setViewBox(area);
    svg.setTitle(title);
    QPainter painter(&svg);
    scene.render(&painter, area, area);
    if (!painter.end()) return false;
  } else {
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, area, area);
    painter.end();
    if (!image.save(&out, "PNG")) return false;
  }
  return out.commit();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 13) {
    std::fputs("usage: quirvantor-plot FILE TITLE de|en X-TITLE CPU-TITLE BUS-TITLE CPU PCI AGP NOMINAL ABOVE SWITCH\n",
               stderr);
    return 2;
  }
  qInstallMessageHandler(Keep);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString file = QString::fromLocal8Bit(argv[1]);
  const auto arg = [&](int i) { return QString::fromUtf8(argv[i]); };

  QList<QPointF> cpu, pci, agp, pciSwitches, agpSwitches;
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  double cpuHigh = 0, busHigh = calc::kNominalAgp;
  char line[128];
  while (std::fgets(line, sizeof line, stdin)) {
    char series = 0;
    double x = 0, y = 0;
    if (std::sscanf(line, "%c %lf %lf", &series, &x, &y) != 3) continue;
    QList<QPointF>* points = series == 'c'   ? &cpu
                             : series == 'p' ? &pci
                             : series == 'a' ? &agp
                             : series == 'P' ? &pciSwitches
                             : series == 'A' ? &agpSwitches
                                             : nullptr;
    if (!points) continue;
    points->append({x, y});
    low = std::min(low, x);
    high = std::max(high, x);
    if (series == 'c') cpuHigh = std::max(cpuHigh, y);
    if (series != 'c') busHigh = std::max(busHigh, y);
  }
  if (cpu.isEmpty()) return 1;

  QChart chart;
  chart.resize(1000, 620);
  chart.setBackgroundBrush(Qt::white);
  chart.setTitle(arg(2));
  QFont title = chart.titleFont();
  title.setPointSizeF(title.pointSizeF() * 1.3);
  title.setBold(true);
  chart.setTitleFont(title);
  QLocale locale(arg(3) == QLatin1String("de") ? QLocale::German : QLocale::English);
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  chart.setLocale(locale);
  chart.setLocalizeNumbers(true);
  chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  Axes axes{new QValueAxis, new QValueAxis, new QValueAxis};
  axes.x->setTitleText(arg(4));
  RoundTicks(axes.x, low, high > low ? high : low + 1);
  axes.cpu->setTitleText(arg(5));
  RoundTicks(axes.cpu, 0, cpuHigh > 0 ? cpuHigh * 1.1 : 1);
  axes.bus->setTitleText(arg(6));
  RoundTicks(axes.bus, 0, busHigh * 1.15);
  chart.addAxis(axes.x, Qt::AlignBottom);
  chart.addAxis(axes.cpu, Qt::AlignLeft);
  chart.addAxis(axes.bus, Qt::AlignRight);

  // A quarter pixel, the plot's pixels counted as if it filled the chart:
  // finer than what is drawn.
  const auto simplify = [&](QList<QPointF>& points, const QValueAxis* y) {
    points = Simplify(points, {chart.size().width() / (axes.x->max() - axes.x->min()),
                               chart.size().height() / (y->max() - y->min())},
                      0.25);
  };
  simplify(cpu, axes.cpu);
  simplify(pci, axes.bus);
  simplify(agp, axes.bus);
  const QColor pciColour(200, 60, 40), agpColour(40, 90, 200);
  ShadeAbove(chart, axes, pci, calc::kNominalPci, pciColour, arg(11) + QStringLiteral(" PCI"));
  ShadeAbove(chart, axes, agp, calc::kNominalAgp, agpColour, arg(11) + QStringLiteral(" AGP"));
  const auto line_ = [&](const QList<QPointF>& points, const QString& name, QColor colour, QValueAxis* y,
                         Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->append(points);
    series->setPen(QPen(colour, 2, style));
    Attach(chart, series, axes.x, y);
  };
  line_(cpu, arg(7), QColor(30, 30, 30), axes.cpu);
  line_(pci, arg(8), pciColour, axes.bus);
  line_(agp, arg(9), agpColour, axes.bus);
  line_({{low, calc::kNominalPci}, {high, calc::kNominalPci}}, arg(10) + QStringLiteral(" PCI"), pciColour, axes.bus, Qt::DashLine);
  line_({{low, calc::kNominalAgp}, {high, calc::kNominalAgp}}, arg(10) + QStringLiteral(" AGP"), agpColour, axes.bus, Qt::DashLine);
  const auto marks = [&](const QList<QPointF>& points, const QString& name) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerSize(11);
    series->setColor(QColor(250, 180, 0));
    series->setBorderColor(QColor(120, 80, 0));
    series->append(points);
    Attach(chart, series, axes.x, axes.bus);
  };
  // A switch of either divider looks the same, on the curve it concerns.
  marks(pciSwitches, arg(12));
  marks(agpSwitches, arg(12));
  const QList<QLegendMarker*> legend = chart.legend()->markers();
  legend.back()->setVisible(false);
  // The shaded ranges as their colour, the lines as drawn.
  for (QLegendMarker* marker : legend) {
    if (auto* area = qobject_cast<QAreaSeries*>(marker->series())) {
      marker->setShape(QLegend::MarkerShapeRectangle);
      QColor border = area->brush().color();
      border.setAlpha(255);
      marker->setPen(QPen(border, 1));
    }
  }

  QGraphicsScene scene;
  scene.addItem(&chart);
  // The chart lays out its axes, labels and legend from the event loop.
  QApplication::processEvents();
  const bool saved = Save(scene, QRectF(QPointF(0, 0), chart.size()), file, arg(2));
  scene.removeItem(&chart);
  if (!saved) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    for (const QString& message : messages) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
  }
  return saved ? 0 : 1;
}
