"""The Python package wannianli for pip and python3 -m build: CMake builds the
compiled module (the target wannianli_python) and lays the package out in its
build folder, from which the whole package is copied into the wheel."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


def version() -> str:
    # The project's version, as CMakeLists.txt gives it.
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(wannianli VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        f"-DPython_EXECUTABLE={sys.executable}"], check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "wannianli_python", "-j",
                        str(os.cpu_count() or 1)], check=True)
        target = pathlib.Path(self.get_ext_fullpath(ext.name)).parent
        target.mkdir(parents=True, exist_ok=True)
        for file in (build / "python" / "wannianli").iterdir():
            if file.is_file():
                shutil.copy2(file, target / file.name)


setup(
    version=version(),
    packages=["wannianli"],
    package_dir={"": "python"},
    package_data={"wannianli": ["py.typed", "_core.pyi"]},
    ext_modules=[Extension("wannianli._core", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
