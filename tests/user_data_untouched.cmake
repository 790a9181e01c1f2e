# Fails when a test wrote into the data folder it was given by default instead of a scratch folder
# of its own, and names what it wrote.
file(GLOB_RECURSE written LIST_DIRECTORIES true "${FOLDER}/*")
if(EXISTS "${FOLDER}")
  message(FATAL_ERROR "a test wrote into ${FOLDER}, the player's data folder as tests see it: ${written}")
endif()
