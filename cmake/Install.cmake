# What `cmake --install` puts where, and the Debian package CPack makes of it. The program finds
# its files in share/geoquiz beside its bin/ folder, so this layout is fixed whatever prefix is
# chosen (the program reads no path compiled into it).
set(GEOQUIZ_APP_ID org.example.geoquiz)
set(GEOQUIZ_SHARE share/geoquiz)

install(TARGETS geoquiz RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/fonts ${CMAKE_SOURCE_DIR}/assets/sounds DESTINATION ${GEOQUIZ_SHARE}/assets)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/editions DESTINATION ${GEOQUIZ_SHARE})

install(FILES ${CMAKE_SOURCE_DIR}/desktop/${GEOQUIZ_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${GEOQUIZ_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/icons/hicolor/${size}x${size}/apps/${GEOQUIZ_APP_ID}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/docs/licences.md DESTINATION share/doc/geoquiz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME geoquiz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "geography quiz on maps and a globe")
set(CPACK_PACKAGE_DESCRIPTION
    "Multiple-choice and find-on-map quizzes over the states of the United States, Canada's provinces, Germany's states, Spain's communities, Switzerland's cantons, the countries of Europe and the nations of the world, in six languages.")
set(CPACK_PACKAGE_CONTACT "The Geography Quiz developers <geoquiz@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
