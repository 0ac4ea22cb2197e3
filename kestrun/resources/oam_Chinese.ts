<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reason:Success</source>
        <translation>原因：成功</translation>
    </message>
    <message>
        <source>Reason: Invalid node number</source>
        <translation>原因：无效的节点号</translation>
    </message>
    <message>
        <source>Reason: Invalid board number</source>
        <translation>原因：无效的板号</translation>
    </message>
    <message>
        <source>Reason: Invalid board type</source>
        <translation>原因：无效的板类型</translation>
    </message>
    <message>
        <source>Reason: Invalid other parameter</source>
        <translation>原因：无效的其他参数</translation>
    </message>
    <message>
        <source>Unknown error code[0X%1] please communication with varko corporation</source>
        <translation>未知错误码[0X%1]，请与瓦科公司联系</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Link failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>M3G Board</source>
        <translation>M3G板</translation>
    </message>
    <message>
        <source>Setting up the Quorlane...</source>
        <translation>正在启动 Quorlane...</translation>
    </message>
</context>
<context>
    <name>OamMainWindow</name>
    <message>
        <source>&amp;MC</source>
        <translation>MC(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>MC &amp;IP Config</source>
        <translation>MC IP 配置(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;User Login</source>
        <translation>用户登录(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Modeify User PassWord</source>
        <translation>修改用户密码(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
    <message>
        <source>Device &amp;List</source>
        <translation>设备列表(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Watch All Span Occupied Rate</source>
        <translation>查看所有中继占用率(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>温度(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英文(&amp;E)</translation>
    </message>
    <message>
        <source>Simplified &amp;Chinese</source>
        <translation>简体中文(&amp;C)</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Hide Alarm Information</source>
        <translation>隐藏告警信息(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Alarm Information</source>
        <translation>显示告警信息(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear Alarm Information</source>
        <translation>清除告警信息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Grandel Config</source>
        <translation>Grandel 配置(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Alarm &amp;Parser</source>
        <translation>告警解析(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Error Lookup</source>
        <translation>错误码查询(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Firmware Revisions Lookup</source>
        <translation>固件版本查询(&amp;F)</translation>
    </message>
    <message>
        <source>RUV4000 System Boards&apos; Status Information</source>
        <translation>RUV4000 系统单板状态信息</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Connecting MC...</source>
        <translation>正在连接 MC...</translation>
    </message>
</context>
<context>
    <name>RuvBoardStatusTable</name>
    <message>
        <source>Status&gt; Uninstall</source>
        <translation>状态&gt; 未安装</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Status&gt; Link failure</source>
        <translation>状态&gt; 链路故障</translation>
    </message>
    <message>
        <source>Link Failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Status&gt; User stoped</source>
        <translation>状态&gt; 用户停止</translation>
    </message>
    <message>
        <source>User Request stop</source>
        <translation>用户请求停止</translation>
    </message>
    <message>
        <source>Status&gt; Stoped</source>
        <translation>状态&gt; 停止</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Status&gt; Working</source>
        <translation>状态&gt; 工作</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Status&gt; TFFS Error</source>
        <translation>状态&gt; TFFS错误</translation>
    </message>
    <message>
        <source>Boot Failure[TFFS ERROR]</source>
        <translation>启动失败[TFFS错误]</translation>
    </message>
    <message>
        <source>Status&gt; Load App error</source>
        <translation>状态&gt; 加载应用程序错误</translation>
    </message>
    <message>
        <source>Boot Failure[LOAD APP]</source>
        <translation>启动失败[加载应用程序]</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip fatal error</source>
        <translation>状态&gt; DSP芯片致命错误</translation>
    </message>
    <message>
        <source>DSP chip fatal error</source>
        <translation>DSP芯片致命错误</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip read error</source>
        <translation>状态&gt; DSP芯片读错误</translation>
    </message>
    <message>
        <source>DSP chip read error</source>
        <translation>DSP芯片读错误</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip read and fatal error</source>
        <translation>状态&gt; DSP芯片读错误及致命错误</translation>
    </message>
    <message>
        <source>DSP chip fatal error and read error</source>
        <translation>DSP芯片致命错误及读错误</translation>
    </message>
    <message>
        <source>Status&gt; Unknown</source>
        <translation>状态&gt; 未知</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdChannelSelfLinkRingTabPage</name>
    <message>
        <source>Error: failed to set</source>
        <translation>错误：设置失败</translation>
    </message>
    <message>
        <source>span channel loopback [%1]!</source>
        <translation>中继时隙环回 [%1]!</translation>
    </message>
    <message>
        <source>Info: successful setting</source>
        <translation>信息：设置成功</translation>
    </message>
    <message>
        <source>span channel loopback !</source>
        <translation>中继时隙环回 !</translation>
    </message>
    <message>
        <source>Warning: not all span board channel loopback setting successful !</source>
        <translation>警告：中继板时隙环回未全部设置成功 !</translation>
    </message>
    <message>
        <source>Info: successful setting span board channel loopback !</source>
        <translation>信息：中继板时隙环回设置成功 !</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Save setting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdConfigureTabPage</name>
    <message>
        <source>==Select==</source>
        <translation>==请选择==</translation>
    </message>
    <message>
        <source>E1</source>
        <translation>E1</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>J1</source>
        <translation>J1</translation>
    </message>
    <message>
        <source>AMI</source>
        <translation>AMI</translation>
    </message>
    <message>
        <source>B8ZS</source>
        <translation>B8ZS</translation>
    </message>
    <message>
        <source>HDB3</source>
        <translation>HDB3</translation>
    </message>
    <message>
        <source>Clear Channel</source>
        <translation>透明通道</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Monitor Mode</source>
        <translation>监听模式</translation>
    </message>
    <message>
        <source>D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ESF</source>
        <translation>ESF</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>无</translation>
    </message>
    <message>
        <source>CRC4</source>
        <translation>CRC4</translation>
    </message>
    <message>
        <source>FEBE</source>
        <translation>FEBE</translation>
    </message>
    <message>
        <source>BOTH</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>DSX-1 CSU(000～C133 ft)</source>
        <translation>DSX-1 CSU(000～C133 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(134～C266 ft)</source>
        <translation>DSX-1 CSU(134～C266 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(267～C399 ft)</source>
        <translation>DSX-1 CSU(267～C399 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(400～C533 ft)</source>
        <translation>DSX-1 CSU(400～C533 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(534~C655 ft)</source>
        <translation>DSX-1 CSU(534~C655 ft)</translation>
    </message>
    <message>
        <source>0 db CSU short haul</source>
        <translation>0 db CSU 短距</translation>
    </message>
    <message>
        <source>-7.5 db CSU long haul</source>
        <translation>-7.5 db CSU 长距</translation>
    </message>
    <message>
        <source>-15 db CSU long haul</source>
        <translation>-15 db CSU 长距</translation>
    </message>
    <message>
        <source>-22.5 db CSU long haul</source>
        <translation>-22.5 db CSU 长距</translation>
    </message>
    <message>
        <source>75 Ohm</source>
        <translation>75 欧姆</translation>
    </message>
    <message>
        <source>120 Ohm</source>
        <translation>120 欧姆</translation>
    </message>
    <message>
        <source>u_law --&gt; a_law</source>
        <translation>u律 --&gt; A律</translation>
    </message>
    <message>
        <source>transparence</source>
        <translation>透传</translation>
    </message>
    <message>
        <source>NON</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error: setting span channel</source>
        <translation>错误：设置中继</translation>
    </message>
    <message>
        <source>configure failure [%1]!</source>
        <translation>配置失败 [%1]!</translation>
    </message>
    <message>
        <source>Error: setting span configure failure [%1]!</source>
        <translation>错误：中继配置设置失败 [%1]!</translation>
    </message>
    <message>
        <source>Error: setting span configure failure because of bad input parameters !</source>
        <translation>错误：输入参数有误，中继配置设置失败 !</translation>
    </message>
    <message>
        <source>Error: setting span configure failure because of device is busy now !</source>
        <translation>错误：设备正忙，中继配置设置失败 !</translation>
    </message>
    <message>
        <source>Info: setting span configure successful !</source>
        <translation>信息：中继配置设置成功 !</translation>
    </message>
    <message>
        <source>Span type</source>
        <translation>中继类型</translation>
    </message>
    <message>
        <source>Coding method</source>
        <translation>线路编码</translation>
    </message>
    <message>
        <source>Singaling mode</source>
        <translation>信令方式</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Error checking</source>
        <translation>误码校验</translation>
    </message>
    <message>
        <source>Line length</source>
        <translation>线路长度</translation>
    </message>
    <message>
        <source>Line type</source>
        <translation>线路阻抗</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>律转换</translation>
    </message>
    <message>
        <source>Through channel</source>
        <translation>直通时隙</translation>
    </message>
    <message>
        <source>Cas value</source>
        <translation>CAS值</translation>
    </message>
    <message>
        <source>DefaultE1</source>
        <translation>E1默认值</translation>
    </message>
    <message>
        <source>DefaultT1</source>
        <translation>T1默认值</translation>
    </message>
    <message>
        <source>DefaultJ1</source>
        <translation>J1默认值</translation>
    </message>
    <message>
        <source>Save setting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdMixtureVoiceCfgTabPage</name>
    <message>
        <source>No mix</source>
        <translation>不混音</translation>
    </message>
    <message>
        <source>Mix for record</source>
        <translation>录音混音</translation>
    </message>
    <message>
        <source>Mix for play</source>
        <translation>放音混音</translation>
    </message>
    <message>
        <source>Mix for record/play</source>
        <translation>录放音混音</translation>
    </message>
    <message>
        <source>Mix for HilmpRec</source>
        <translation>高阻录音混音</translation>
    </message>
    <message>
        <source>Error: failed seeting span borad mixture voice function [%1]!</source>
        <translation>错误：中继板混音功能设置失败 [%1]!</translation>
    </message>
    <message>
        <source>Info: successful seeting span borad mixture voice function !</source>
        <translation>信息：中继板混音功能设置成功 !</translation>
    </message>
    <message>
        <source>Mix type</source>
        <translation>混音类型</translation>
    </message>
    <message>
        <source>Not Mix Span Slottime:</source>
        <translation>不混音的中继时隙：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdRelaySelfLinkRingTabPage</name>
    <message>
        <source>Error: failed to setting span loopback</source>
        <translation>错误：中继环回设置失败</translation>
    </message>
    <message>
        <source>Info: successful setting span loop back </source>
        <translation>信息：中继环回设置成功 </translation>
    </message>
    <message>
        <source>Warning: span board not all span loopback setting successful!</source>
        <translation>警告：中继板环回未全部设置成功!</translation>
    </message>
    <message>
        <source>Info: Set span board loop back successful !</source>
        <translation>信息：中继板环回设置成功 !</translation>
    </message>
    <message>
        <source>FLB</source>
        <translation>FLB</translation>
    </message>
    <message>
        <source>PLB</source>
        <translation>PLB</translation>
    </message>
    <message>
        <source>RLB</source>
        <translation>RLB</translation>
    </message>
    <message>
        <source>LLB</source>
        <translation>LLB</translation>
    </message>
    <message>
        <source>Save stting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdWarningMsgTabPage</name>
    <message>
        <source>LOLITC(Lost of line interface transmit clock)</source>
        <translation>LOLITC(线路接口发送时钟丢失)</translation>
    </message>
    <message>
        <source>TOCD(Transmit open-circuit detector)</source>
        <translation>TOCD(发送开路检测)</translation>
    </message>
    <message>
        <source>TCLE(Transmit current limit exceeded)</source>
        <translation>TCLE(发送电流超限)</translation>
    </message>
    <message>
        <source>LRCL(Line interface receive carrier lost)</source>
        <translation>LRCL(线路接口接收载波丢失)</translation>
    </message>
    <message>
        <source>RLOS(Rx lost of sync)</source>
        <translation>RLOS(接收失步)</translation>
    </message>
    <message>
        <source>FRCL(Framer receive carrier lost)</source>
        <translation>FRCL(成帧器接收载波丢失)</translation>
    </message>
    <message>
        <source>RUA1(Receive unframed all ones)</source>
        <translation>RUA1(接收非成帧全1)</translation>
    </message>
    <message>
        <source>RYEL(Receive yellow alarm)</source>
        <translation>RYEL(接收黄告警)</translation>
    </message>
    <message>
        <source>Slip counter(TX)</source>
        <translation>滑码计数(发送)</translation>
    </message>
    <message>
        <source>Slip counter(RX)</source>
        <translation>滑码计数(接收)</translation>
    </message>
    <message>
        <source>D-channel config help</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>RuvSpanState</name>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Active With Error</source>
        <translation>激活但有错误</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active With Alarm</source>
        <translation>激活有告警</translation>
    </message>
    <message>
        <source>Deactive With Alarm</source>
        <translation>去激活有告警</translation>
    </message>
    <message>
        <source>Uninstall, Unknow</source>
        <translation>未安装、未知</translation>
    </message>
</context>
<context>
    <name>M3gcStatinfoTabPage</name>
    <message>
        <source>Voice Number </source>
        <translation>语音数 </translation>
    </message>
    <message>
        <source>Video Number </source>
        <translation>视频数 </translation>
    </message>
    <message>
        <source>Voice Conference Number </source>
        <translation>语音会议数 </translation>
    </message>
    <message>
        <source>Video Mixer Number </source>
        <translation>视频混合数 </translation>
    </message>
    <message>
        <source>H324M Number  </source>
        <translation>H324M数  </translation>
    </message>
    <message>
        <source>Playing Number  </source>
        <translation>放音数  </translation>
    </message>
    <message>
        <source>Recording Number </source>
        <translation>录音数 </translation>
    </message>
</context>
<context>
    <name>RuvAgStatinfoPage</name>
    <message>
        <source>O-Ring Number </source>
        <translation>O-振铃次数 </translation>
    </message>
    <message>
        <source>O-Pick Up Number </source>
        <translation>O-摘机次数 </translation>
    </message>
    <message>
        <source>O-Pick Down Number </source>
        <translation>O-挂机次数 </translation>
    </message>
    <message>
        <source>S-Ring Number </source>
        <translation>S-振铃次数 </translation>
    </message>
    <message>
        <source>S-Pick Up Number </source>
        <translation>S-摘机次数 </translation>
    </message>
    <message>
        <source>S-Pick Down Number </source>
        <translation>S-挂机次数 </translation>
    </message>
</context>
<context>
    <name>RuvCapWatchallChannelStatinfoDlg</name>
    <message>
        <source>All CAP Channel Statistics Info</source>
        <translation>全部CAP通道统计信息</translation>
    </message>
    <message>
        <source> RUV Node No </source>
        <translation> RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
</context>
<context>
    <name>RuvMbStatinfoPage</name>
    <message>
        <source>SyncClkSwitchCount </source>
        <translation>同步时钟切换次数 </translation>
    </message>
</context>
<context>
    <name>RuvPriWatchallDChannelStatinfoDlg</name>
    <message>
        <source>All D-Channel Statistics Info</source>
        <translation>全部D通道统计信息</translation>
    </message>
    <message>
        <source>RUV Node No </source>
        <translation>RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
</context>
<context>
    <name>RuvSS7WatchallChannelStatinfoDlg</name>
    <message>
        <source>All Link Statistics Info</source>
        <translation>全部链路统计信息</translation>
    </message>
    <message>
        <source> RUV Node No </source>
        <translation> RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
</context>
<context>
    <name>RuvSpanSubBoardPropertiesCfgDlg</name>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Active with error</source>
        <translation>激活但有错误</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Active with Alarm</source>
        <translation>激活有告警</translation>
    </message>
    <message>
        <source>Deactive with Alarm</source>
        <translation>未激活有告警</translation>
    </message>
    <message>
        <source>Uninstall、Unknown</source>
        <translation>未安装、未知</translation>
    </message>
    <message>
        <source>Span config</source>
        <translation>中继配置</translation>
    </message>
    <message>
        <source>Span loop back</source>
        <translation>中继环回</translation>
    </message>
    <message>
        <source>Span channel loop back</source>
        <translation>中继时隙环回</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>About the alarm information...</source>
        <translation>告警信息...</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>RUV Node#:</source>
        <translation>RUV节点号：</translation>
    </message>
    <message>
        <source>[PRI/SS7]Config</source>
        <translation>[PRI/SS7]配置</translation>
    </message>
    <message>
        <source>[DSP/XOIP]Config</source>
        <translation>[DSP/XOIP]配置</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>Trunk Interface Daughter Board Property(E1/T1/J1)</source>
        <translation>中继接口子板属性(E1/T1/J1)</translation>
    </message>
    <message>
        <source>Error:context is null !</source>
        <translation>错误：上下文为空 !</translation>
    </message>
    <message>
        <source>[%1] Trunk interface board</source>
        <translation>[%1] 中继接口板</translation>
    </message>
    <message>
        <source>[%1] Uninstall</source>
        <translation>[%1] 未安装</translation>
    </message>
    <message>
        <source> Unknown</source>
        <translation> 未知</translation>
    </message>
</context>
<context>
    <name>RuvSpanSubBoardTreeWidget</name>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactive</source>
        <translation>去激活(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>A&amp;lias</source>
        <translation>别名(&amp;L)</translation>
    </message>
    <message>
        <source>Setting Alias</source>
        <translation>设置别名</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning: Confirm to do this ?</source>
        <translation>警告：确认执行此操作吗 ?</translation>
    </message>
    <message>
        <source>Error: failed to active span channel</source>
        <translation>错误：中继激活失败</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>Error: failed to deactive span channel</source>
        <translation>错误：中继去激活失败</translation>
    </message>
    <message>
        <source>Error: failed to reset span channel</source>
        <translation>错误：中继复位失败</translation>
    </message>
    <message>
        <source>Info: active successful !</source>
        <translation>信息：激活成功 !</translation>
    </message>
    <message>
        <source>Info: successful deactive !</source>
        <translation>信息：去激活成功 !</translation>
    </message>
    <message>
        <source>Info: reset successful !</source>
        <translation>信息：复位成功 !</translation>
    </message>
</context>
<context>
    <name>RuvStatinfoTabPage</name>
    <message>
        <source>Conference Number </source>
        <translation>会议数 </translation>
    </message>
    <message>
        <source>Playing Number </source>
        <translation>放音数 </translation>
    </message>
    <message>
        <source>Recording Number </source>
        <translation>录音数 </translation>
    </message>
    <message>
        <source>ToneDet Number </source>
        <translation>信号音检测数 </translation>
    </message>
    <message>
        <source>Fsk Number </source>
        <translation>FSK数 </translation>
    </message>
    <message>
        <source>Channel No </source>
        <translation>通道号 </translation>
    </message>
    <message>
        <source>Decode Bytes </source>
        <translation>解码字节数 </translation>
    </message>
    <message>
        <source>Hdlc Number </source>
        <translation>HDLC数 </translation>
    </message>
    <message>
        <source>Frame Error Number </source>
        <translation>帧错误数 </translation>
    </message>
    <message>
        <source>Filtered Number </source>
        <translation>过滤数 </translation>
    </message>
    <message>
        <source>Send To Prd Number </source>
        <translation>发送到PRD数 </translation>
    </message>
    <message>
        <source>Chip Reset Count </source>
        <translation>芯片复位次数 </translation>
    </message>
    <message>
        <source>Alarmed Number </source>
        <translation>告警数 </translation>
    </message>
    <message>
        <source>Setup Out </source>
        <translation>Setup出 </translation>
    </message>
    <message>
        <source>Setup In </source>
        <translation>Setup入 </translation>
    </message>
    <message>
        <source>Alerting out </source>
        <translation>Alerting出 </translation>
    </message>
    <message>
        <source>Alerting In </source>
        <translation>Alerting入 </translation>
    </message>
    <message>
        <source>Connect Out </source>
        <translation>Connect出 </translation>
    </message>
    <message>
        <source>Connect In </source>
        <translation>Connect入 </translation>
    </message>
    <message>
        <source>DropCall </source>
        <translation>掉话数 </translation>
    </message>
    <message>
        <source>D-Channel Id </source>
        <translation>D通道号 </translation>
    </message>
    <message>
        <source>Frame Sent </source>
        <translation>发送帧 </translation>
    </message>
    <message>
        <source>Frame Receive</source>
        <translation>接收帧</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>错误 </translation>
    </message>
    <message>
        <source>IAM Out </source>
        <translation>IAM出 </translation>
    </message>
    <message>
        <source>IAM In </source>
        <translation>IAM入 </translation>
    </message>
    <message>
        <source>ACM Out </source>
        <translation>ACM出 </translation>
    </message>
    <message>
        <source>ACM In </source>
        <translation>ACM入 </translation>
    </message>
    <message>
        <source>ANM Out </source>
        <translation>ANM出 </translation>
    </message>
    <message>
        <source>ANM In </source>
        <translation>ANM入 </translation>
    </message>
    <message>
        <source>Channel Id </source>
        <translation>通道号 </translation>
    </message>
    <message>
        <source>Frame Receive </source>
        <translation>接收帧 </translation>
    </message>
    <message>
        <source>Invite Out </source>
        <translation>Invite出 </translation>
    </message>
    <message>
        <source>Invite In </source>
        <translation>Invite入 </translation>
    </message>
    <message>
        <source>Informational Out </source>
        <translation>临时响应出 </translation>
    </message>
    <message>
        <source>Informational In </source>
        <translation>临时响应入 </translation>
    </message>
    <message>
        <source>Answer Out </source>
        <translation>应答出 </translation>
    </message>
    <message>
        <source>Answer In </source>
        <translation>应答入 </translation>
    </message>
    <message>
        <source>Redirection Out </source>
        <translation>重定向出 </translation>
    </message>
    <message>
        <source>Redirection In </source>
        <translation>重定向入 </translation>
    </message>
    <message>
        <source>Redirection Fail Out </source>
        <translation>重定向失败出 </translation>
    </message>
    <message>
        <source>Redirection Fail In </source>
        <translation>重定向失败入 </translation>
    </message>
    <message>
        <source>Server Fail Out </source>
        <translation>服务器失败出 </translation>
    </message>
    <message>
        <source>Server Fail In </source>
        <translation>服务器失败入 </translation>
    </message>
    <message>
        <source>Global Fail Out </source>
        <translation>全局失败出 </translation>
    </message>
    <message>
        <source>Global Fail In </source>
        <translation>全局失败入 </translation>
    </message>
    <message>
        <source>Register Out </source>
        <translation>注册出 </translation>
    </message>
    <message>
        <source>Register In </source>
        <translation>注册入 </translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>查看全部</translation>
    </message>
</context>
<context>
    <name>StatinfoGeneralView</name>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Public Info</source>
        <translation>公共信息</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>总数 </translation>
    </message>
    <message>
        <source>Available Number </source>
        <translation>可用数 </translation>
    </message>
    <message>
        <source>Occupied Number </source>
        <translation>占用数 </translation>
    </message>
    <message>
        <source>Occupied Rate </source>
        <translation>占用率 </translation>
    </message>
    <message>
        <source>Start Rate </source>
        <translation>启动率 </translation>
    </message>
</context>
<context>
    <name>StatinfoTabPage</name>
    <message>
        <source>Private Info</source>
        <translation>私有信息</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Manually Refresh</source>
        <translation>手动刷新</translation>
    </message>
</context>
<context>
    <name>RuvWatchallStatinfoDlg</name>
    <message>
        <source>Channel No</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Decode Bytes</source>
        <translation>解码字节数</translation>
    </message>
    <message>
        <source>Hdlc Number </source>
        <translation>HDLC数 </translation>
    </message>
    <message>
        <source>Frame Error Number </source>
        <translation>帧错误数 </translation>
    </message>
    <message>
        <source>Filtered Number </source>
        <translation>过滤数 </translation>
    </message>
    <message>
        <source>Send To Prd Number </source>
        <translation>发送到PRD数 </translation>
    </message>
    <message>
        <source>Channel Id</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Frame Sent</source>
        <translation>发送帧</translation>
    </message>
    <message>
        <source>Frame Receive</source>
        <translation>接收帧</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
</TS>
