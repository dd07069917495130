// SPDX-License-Identifier: GPL-3.0-or-later
// quirvantor-plot: draws a sweep of quirvantor-cli into an SVG or PNG file,
// on the offscreen platform, so that it needs no display. The command-line
// program runs it only for --plot and streams the rows to its input:
//   quirvantor-plot FILE X-TITLE CPU-TITLE BUS-TITLE CPU PCI AGP NOMINAL ABOVE SWITCH
// then one line per row: x, processor clock, PCI clock, AGP clock (shown
// values, "." as the mark), PCI divider, AGP divider.
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QTextStream>
#include <QValueAxis>
#include <cstdio>
#include <limits>

#include "calc/cpu.h"

namespace {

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

// The stretch of a bus clock above its nominal value, shaded.
void ShadeAbove(QChart& chart, const Axes& axes, const QList<QPointF>& clock, double nominal, QColor colour,
                const QString& name) {
  // The area does not own its bounds: they are its children.
  auto* area = new QAreaSeries;
  auto* upper = new QLineSeries(area);
  auto* lower = new QLineSeries(area);
  for (const QPointF& point : clock) {
    upper->append(point.x(), std::max(point.y(), nominal));
    lower->append(point.x(), nominal);
  }
  area->setUpperSeries(upper);
  area->setLowerSeries(lower);
  area->setName(name);
  colour.setAlpha(60);
  area->setBrush(colour);
  area->setPen(Qt::NoPen);
  Attach(chart, area, axes.x, axes.bus);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 11) {
    std::fputs("usage: quirvantor-plot FILE X-TITLE CPU-TITLE BUS-TITLE CPU PCI AGP NOMINAL ABOVE SWITCH\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString file = QString::fromLocal8Bit(argv[1]);
  const auto arg = [&](int i) { return QString::fromUtf8(argv[i]); };

  QList<QPointF> cpu, pci, agp, switches;
  QString lastPci, lastAgp;
  QTextStream in(stdin);
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  double cpuHigh = 0, busHigh = calc::kNominalAgp;
  while (!in.atEnd()) {
    const QStringList parts = in.readLine().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 6) continue;
    const double x = parts[0].toDouble();
    cpu.append({x, parts[1].toDouble()});
    pci.append({x, parts[2].toDouble()});
    agp.append({x, parts[3].toDouble()});
    if ((!lastPci.isEmpty() && parts[4] != lastPci) || (!lastAgp.isEmpty() && parts[5] != lastAgp))
      switches.append({x, parts[2].toDouble()});
    lastPci = parts[4];
    lastAgp = parts[5];
    low = std::min(low, x);
    high = std::max(high, x);
    cpuHigh = std::max(cpuHigh, parts[1].toDouble());
    busHigh = std::max({busHigh, parts[2].toDouble(), parts[3].toDouble()});
  }
  if (cpu.isEmpty()) return 1;

  QChart chart;
  chart.resize(1000, 620);
  chart.setBackgroundBrush(Qt::white);
  Axes axes{new QValueAxis, new QValueAxis, new QValueAxis};
  axes.x->setTitleText(arg(2));
  axes.x->setRange(low, high > low ? high : low + 1);
  axes.cpu->setTitleText(arg(3));
  axes.cpu->setRange(0, cpuHigh * 1.1);
  axes.bus->setTitleText(arg(4));
  axes.bus->setRange(0, busHigh * 1.15);
  chart.addAxis(axes.x, Qt::AlignBottom);
  chart.addAxis(axes.cpu, Qt::AlignLeft);
  chart.addAxis(axes.bus, Qt::AlignRight);

  ShadeAbove(chart, axes, pci, calc::kNominalPci, QColor(200, 60, 40), arg(9) + QStringLiteral(" PCI"));
  ShadeAbove(chart, axes, agp, calc::kNominalAgp, QColor(40, 90, 200), arg(9) + QStringLiteral(" AGP"));
  const auto line = [&](const QList<QPointF>& points, const QString& name, QColor colour, QValueAxis* y,
                        Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->append(points);
    series->setPen(QPen(colour, 2, style));
    Attach(chart, series, axes.x, y);
  };
  line(cpu, arg(5), QColor(30, 30, 30), axes.cpu);
  line(pci, arg(6), QColor(200, 60, 40), axes.bus);
  line(agp, arg(7), QColor(40, 90, 200), axes.bus);
  line({{low, calc::kNominalPci}, {high, calc::kNominalPci}}, arg(8) + QStringLiteral(" PCI"), QColor(200, 60, 40), axes.bus,
       Qt::DashLine);
  line({{low, calc::kNominalAgp}, {high, calc::kNominalAgp}}, arg(8) + QStringLiteral(" AGP"), QColor(40, 90, 200), axes.bus,
       Qt::DashLine);
  auto* marks = new QScatterSeries;
  marks->setName(arg(10));
  marks->setMarkerSize(11);
  marks->setColor(QColor(250, 180, 0));
  marks->append(switches);
  Attach(chart, marks, axes.x, axes.bus);

  QGraphicsScene scene;
  scene.addItem(&chart);
  // The chart lays out its axes, labels and legend from the event loop.
  QApplication::processEvents();
  const QRectF area(QPointF(0, 0), chart.size());
  // Written aside and moved into place once whole: never a half-written plot.
  QSaveFile out(file);
  bool saved = out.open(QIODevice::WriteOnly);
  if (saved && file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(area.size().toSize());
    svg.setViewBox(area);
    svg.setTitle(arg(2));
    QPainter painter(&svg);
    scene.render(&painter, area, area);
    saved = painter.end();
  } else if (saved) {
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, area, area);
    painter.end();
    saved = image.save(&out, "PNG");
  }
  saved = saved && out.commit();
  scene.removeItem(&chart);
  if (!saved) std::fprintf(stderr, "cannot write %s\n", argv[1]);
  return saved ? 0 : 1;
}
