# The game: one library from the subsystem folders, and the executable.
set(GAME_FOLDERS flight combat world scenes scenes/vfx audio ui progression)
set(game_sources)
foreach(folder ${GAME_FOLDERS})
  file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND game_sources ${folder_sources})
endforeach()
list(FILTER game_sources EXCLUDE REGEX "/flight/main\\.cpp$")

if(game_sources)
  # Linked whole into every program: an operation defined in two folders is a link error, never
  # a silent pick of whichever archive member the linker happened to pull.
  add_library(game OBJECT ${game_sources})
  target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(game PUBLIC engine)
else()
  add_library(game INTERFACE)
  target_include_directories(game INTERFACE ${CMAKE_SOURCE_DIR})
  target_link_libraries(game INTERFACE engine)
endif()

add_executable(rovavedur ${CMAKE_SOURCE_DIR}/flight/main.cpp)
target_link_libraries(rovavedur PRIVATE game)
add_dependencies(rovavedur ${RUNTIME_DATA_TARGETS})

# The smart-shot target search is written to run several hostiles at a time. Its square roots never
# see a negative and nothing reads errno, so they need not set it: the check would keep the loop narrow.
set_source_files_properties(${CMAKE_SOURCE_DIR}/combat/projectiles.cpp PROPERTIES COMPILE_OPTIONS -fno-math-errno)
