# Foundation library: plane geometry, clipping, map transform, polygon filling,
# zoom levels, country codes and the XML element readers.
fs_sources(foundation
  Common/Gui/Point.cpp
  Common/Gui/Rect.cpp
  Common/Gui/Edge.cpp
  Common/Gui/Polygon.cpp
  Common/Gui/Clipper.cpp
  Common/Gui/Color.cpp
  Common/Gui/Map.cpp
  Common/Gui/PolygonFill.cpp
  Common/Gui/Zoom.cpp
  Common/Route/Country.cpp
  Common/RapidXML/ElementReader.cpp
)

fs_test(foundation_geometry_tests
  SOURCES
    tests/Common/Gui/PointTest.cpp
    tests/Common/Gui/RectTest.cpp
    tests/Common/Gui/EdgeTest.cpp
    tests/Common/Gui/PolygonTest.cpp
    tests/Common/Gui/ClipperTest.cpp
    tests/Common/Gui/ColorTest.cpp
    tests/Common/Gui/MapTest.cpp
    tests/Common/Gui/PolygonFillTest.cpp
    tests/Common/Gui/ZoomTest.cpp
  LIBS foundation
)

fs_test(foundation_country_xml_tests
  SOURCES
    tests/Common/Route/CountryTest.cpp
    tests/Common/RapidXML/ElementReaderTest.cpp
  LIBS foundation
)
