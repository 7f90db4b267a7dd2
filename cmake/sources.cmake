# halvern_add_folder(<target>)
#
# Adds the current folder to a target: its own sources, and those of its sub-folders. A sub-folder that has a
# CMakeLists.txt speaks for itself.
function(halvern_add_folder target)
    _halvern_add_tree(${target} ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

function(_halvern_add_tree target folder)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${folder}/*)
    foreach(entry IN LISTS entries)
        if(EXISTS ${entry}/CMakeLists.txt)
            add_subdirectory(${entry})
        elseif(IS_DIRECTORY ${entry})
            _halvern_add_tree(${target} ${entry})
        elseif(entry MATCHES "\\.cpp$")
            target_sources(${target} PRIVATE ${entry})
        endif()
    endforeach()
endfunction()

# halvern_link_game(<target>)
#
# Links a program with the whole game. Components register themselves and are named only by scene files, so every
# object file is linked whether or not code refers to it.
function(halvern_link_game target)
    target_link_libraries(${target} PRIVATE halvern_game halvern_engine)
endfunction()
