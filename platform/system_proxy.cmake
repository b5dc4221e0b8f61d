# The desktop's proxy setting is resolved through libproxy (GNOME and KDE
# network settings, PAC files).
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBPROXY REQUIRED IMPORTED_TARGET libproxy-1.0)
target_link_libraries(kavro_platform PRIVATE PkgConfig::LIBPROXY)
