#!/usr/bin/env python3
"""Writes the broken and unusual packages beside this script. Run it again only to change them."""
import io, pathlib, stat, zipfile

here = pathlib.Path(__file__).resolve().parent
CONTENT = ('<wfcontent><pages><page id="WirefolioDefaultID" name="Mockup 1"><style bgFillStyle="Solid" '
           'backgroundColor="0xFFFFFF" backgroundAlpha="1"/><controls/><pagenotes status="" purpose="" '
           'description=""/></page></pages><masterComponents/></wfcontent>')


def package(name, entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for entry in entries:
            if isinstance(entry, zipfile.ZipInfo):
                archive.writestr(entry, entry.comment)
            else:
                archive.writestr(entry[0], entry[1])
    return buffer.getvalue()


def link(name, target):
    info = zipfile.ZipInfo(name)
    info.create_system = 3
    info.external_attr = (stat.S_IFLNK | 0o777) << 16
    info.comment = target.encode()
    return info


whole = package("whole", [("content.xml", CONTENT), ("comments.xml", "<wfcomments/>")])
(here / "truncated.wfp").write_bytes(whole[: len(whole) // 2])
(here / "zipbomb.wfp").write_bytes(package("bomb", [("content.xml", CONTENT), ("Pictures/huge.png", b"\0" * (80 << 20))]))
(here / "malformed.wfp").write_bytes(package("malformed", [("content.xml", "<wfcontent><pages><page id='a'></pages>")]))
(here / "escaping.wfp").write_bytes(package("escaping", [
    ("../content.xml", CONTENT), ("/tmp/plandra-escaped.txt", "out"), ("Pictures/../../../plandra-escaped.txt", "out")]))
(here / "symlink.wfp").write_bytes(package("symlink", [
    link("content.xml", "/etc/hostname"), link("Pictures/plandra-link.png", "../../plandra-linked.txt")]))
unknown_content = (
    '<wfcontent version="1.0" futureFlag="kept"><pages><page id="p1" name="Mockup 1" tint="sepia">'
    '<style bgFillStyle="Solid" backgroundColor="0xFFFFFF" backgroundAlpha="1"/><controls>'
    '<control name="HoloProjector" id="c1" beamColor="0x00FF00"><transform x="10" y="20" width="100" height="50"/>'
    '<hologram layers="3"><layer depth="1">front</layer></hologram></control>'
    '<control name="Button" id="c2" glow="soft"><transform x="5" y="5" width="80" height="30"/><text>OK</text></control>'
    '</controls><pagenotes status="" purpose="" description=""/><annotations kind="future"/></page></pages>'
    '<masterComponents/><timeline frames="24"/></wfcontent>')
(here / "unknown.wfp").write_bytes(package("unknown", [
    ("content.xml", unknown_content),
    ("comments.xml", '<wfcomments mood="calm"><page id="p1"><thread ref="t1" pinned="yes"/></page></wfcomments>'),
    ("META-INF/manifest.xml", '<manifest><file type="text/xml" path="content.xml"/><file type="image/jpeg" '
                              'path="Pictures/a.png" origin="camera"/></manifest>'),
    ("meta.xml", '<?xml version="1.0" encoding="utf-8"?><metadocument><pathmeta/></metadocument>'),
    ("Pictures/a.png", bytes(range(256)) * 4),
    ("extras/plugin-state.bin", b"\x01\x02\x03future"),
]))
